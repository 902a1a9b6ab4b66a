#pragma once

#include <array>
#include <memory>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "shop/PackageModel.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// A unique-hero package of the list, with its description made once.
class PackageListPopupCellData final : public QMViewController::IReuseCellData {
public:
    PackageListPopupCellData(int index, Model::PackageItem item)
        : m_index(index)
        , m_item(item)
        , m_desc(Model::PackageModel::GetPackageDesc(item))
    {
    }

    bool CanPurchase() const;
    bool IsPurchased() const;
    std::string NeededStores() const;

    const int m_index;
    const Model::PackageItem m_item;
    const Model::PackageModel::PackageDesc m_desc;
};

// A row of the unique-hero list: locked, with the stores it needs, until both of its classes' stores stand.
class PackageListPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* PrefabPath = "Prefab/Cell/PackageListPopupCell";
    static constexpr int RewardImageHeight = 96;

    static void RegisterTemplate();

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    void Purchase();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    const PackageListPopupCellData* data() const;
    void drawState();

    UI::Label* PackageName = nullptr;
    UI::Label* Price = nullptr;
    UI::Label* NeedStoreLabel = nullptr;
    std::array<UI::Label*, 4> ItemNames{};
    std::array<UI::Sprite*, 4> m_itemImages{};
    std::array<Engine::GameObject*, 4> ImmedIcons{};
    Engine::GameObject* PurchaseButton = nullptr;
    Engine::GameObject* PurchasedLabel = nullptr;
    Engine::GameObject* BlindPanel = nullptr;
    bool m_bIsPurchased = false;
    bool m_canPurchase = false;
};

} // namespace View
