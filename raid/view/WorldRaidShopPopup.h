/*
 * Declares the raid ticket shop's popup, its list cells and the data behind each row. A row's data
 * holds one item type and forwards its questions to Model::WorldRaidShop, so no text or price is
 * stored here. The cell shares ownership of that data and exposes it through the reuse grid's
 * interface. The capacity purchase is handled by the popup itself, through its header widgets and
 * its own button, apart from the packs' rows.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "raid/view/WorldRaidShop.h"
#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
class UIReuseGrid;
} // namespace QMViewController

namespace View {

// A row of the raid shop: one ticket pack.
class WorldRaidShopPopupCellData final : public QMViewController::IReuseCellData {
public:
    explicit WorldRaidShopPopupCellData(Model::WorldRaidShop::Type item)
        : m_item(item)
    {
    }
    std::string ItemName() const { return Model::WorldRaidShop::ItemName(m_item); }
    std::string ItemQuantityString() const { return Model::WorldRaidShop::ItemQuantityString(m_item); }
    std::string ItemPrice() const { return Model::WorldRaidShop::ItemPrice(m_item); }
    std::string ItemSkin() const { return Model::WorldRaidShop::ItemSkin(m_item); }
    // Number form of the price, next to the display text that ItemPrice gives; both come from the
    // same item type.
    std::int64_t Price() const { return Model::WorldRaidShop::Price(m_item); }
    bool Purchase() const { return Model::WorldRaidShop::Purchase(m_item); }
    Model::WorldRaidShop::Type Item() const { return m_item; }

private:
    Model::WorldRaidShop::Type m_item;
};

class WorldRaidShopPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    // Widget pointers are raw and start null; the cell's implicit destructor deletes nothing
    // through them.
    UI::Label* ItemName = nullptr;
    UI::Label* ItemQuantity = nullptr;
    UI::Label* ItemPrice = nullptr;
    UI::Sprite* ItemImage = nullptr;
    QMViewController::QMButton* Button = nullptr;

    // Gives a borrowed pointer, null while the cell holds no data; the cell's shared pointer keeps
    // ownership.
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    // Declaring overloads here would hide the base's UpdateData overloads, which is why the using
    // declaration above is needed.
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    // The row's buy button.
    void Purchase();

protected:
    void Awake() override;

private:
    std::shared_ptr<WorldRaidShopPopupCellData> m_data;
};

// The raid shop: the ticket capacity's next step as the list's header, above the three ticket packs.
class WorldRaidShopPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Cell/WorldRaidShopPopupCell";
    // The capacity row's height in the layout: what the packs move up by when it goes.
    static constexpr float HeaderHeight = 124;

    static void RegisterTemplate();
    // Null until an instance has been recorded, so a caller must check it before use.
    static WorldRaidShopPopup* Instance() { return sInstance; }
    static void Show();

    QMViewController::UIReuseGrid* ItemGrid = nullptr;
    Engine::GameObject* Header = nullptr;
    UI::Label* MaxTicketQuantity = nullptr;
    UI::Label* TicketInventoryPrice = nullptr;
    UI::Label* RemainGems = nullptr;
    QMViewController::QMButton* Button = nullptr;

    // The header's buy button.
    void PurchaseInventory();
    void UpdateRemainGems();

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    void prepareTicketInventory();
    void prepareItems();
    void dropHeader();

    static inline WorldRaidShopPopup* sInstance = nullptr;
};

} // namespace View
