#pragma once

#include <array>
#include <memory>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

// A store class's row of the heroes' tab.
class ShopHeroCostumeItemCellData final : public QMViewController::IReuseCellData {
public:
    explicit ShopHeroCostumeItemCellData(int index)
        : StoreType(index)
    {
        SetIndex(index);
    }
    const int StoreType;
};

// One hero of a class on the heroes' tab: its enhanced or its unique hero, hidden until owned, and the way to the
// store upgrade popup, where it is bought and upgraded.
class ShopHeroCostumeItemCellSlot {
public:
    void Bind(const Engine::Component& cell, const std::string& path);
    void Setup(int type, bool isUnique);
    void TouchButton();
    // A hidden hero the slot led to the store upgrade popup for shows once bought.
    void CheckOpened();

private:
    bool opened() const;

    int m_type = 0;
    bool m_unique = false;
    bool m_blind = false;
    bool m_openedPopup = false;
    UI::Label* m_name = nullptr;
    UI::Label* m_desc = nullptr;
    UI::Sprite* m_image = nullptr;
    Engine::GameObject* m_hidden = nullptr;
    UI::Sprite* m_grade = nullptr;
    QMViewController::QMButton* m_show = nullptr;
    UI::Label* m_showCaption = nullptr;
    Engine::GameObject* m_needShop = nullptr;
    UI::Label* m_needShopLabel = nullptr;
};

// A store class's enhanced (Upper) and unique (Lower) heroes, the store's enhancement for gems and its gem upgrade.
class ShopHeroCostumeItemCell final : public QMViewController::UIReuseScrollViewCell {
public:
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void Clear() override { }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;

    void ButtonEvent();
    void GemUpgrade();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void purchasedIndicator(bool purchased);
    void updateGemUpgradeEffect();

    std::shared_ptr<ShopHeroCostumeItemCellData> m_data;
    ShopHeroCostumeItemCellSlot m_upper;
    ShopHeroCostumeItemCellSlot m_lower;
    Engine::GameObject* m_buy = nullptr;
    UI::Label* m_buyPrice = nullptr;
    Engine::GameObject* m_purchased = nullptr;
    UI::Label* m_gemBonus = nullptr;
    UI::Label* m_gemDesc = nullptr;
    Engine::GameObject* m_gemUpgrade = nullptr;
    UI::Label* m_gemPrice = nullptr;
    Engine::GameObject* m_gemTop = nullptr;
};

} // namespace View
