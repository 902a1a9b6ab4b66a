/*
 * Declares the captain costume row, whose look is rebuilt from its stored data and the hero model
 * on each UpdateData.
 */
#pragma once

#include <memory>

#include "shop/view/ShopCells.h"

namespace View {

using ShopCaptainCostumeItemCellData = ShopRowData<Model::ShopRows::CostumeRow>;

// One of the captain's costumes: bought for gold or gems, worn, and upgraded for gems while it has levels left.
class ShopCaptainCostumeItemCell final : public QMViewController::UIReuseScrollViewCell {
public:
    // Null until data of the right type arrives; the cell keeps ownership.
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    // Leaves data and widgets as they are; the next UpdateData overwrites them.
    void Clear() override { }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;

    void ButtonEvent();
    void EquipCostume();
    void DoUpgrade();

protected:
    void Awake() override;

private:
    void setCostumeImage();
    // Also called alone after an upgrade, to refresh the block without redrawing the row.
    void setUpgradeButton();

    std::shared_ptr<ShopCaptainCostumeItemCellData> m_data;
    UI::Sprite* m_image = nullptr;
    // On for every owned costume, worn or not.
    Engine::GameObject* m_applied = nullptr;
    UI::Label* m_name = nullptr;
    UI::Label* m_effectKind = nullptr;
    UI::Label* m_effectValue = nullptr;
    Engine::GameObject* m_buy = nullptr;
    UI::Sprite* m_currency = nullptr;
    UI::Label* m_price = nullptr;
    Engine::GameObject* m_equip = nullptr;
    Engine::GameObject* m_equipped = nullptr;
    // Parent of the upgrade effect, button, price and top level mark, so hiding it hides them all.
    Engine::GameObject* m_upgradeBlock = nullptr;
    UI::Label* m_upgradeEffect = nullptr;
    Engine::GameObject* m_upgrade = nullptr;
    UI::Label* m_upgradePrice = nullptr;
    Engine::GameObject* m_topLevel = nullptr;
};

} // namespace View
