/*
 * Shows the three ticket packs as grid rows and the capacity step in a header, and passes taps on
 * to WorldRaidShop. StartPopup publishes the popup in sInstance, then fills the header, the rows
 * and the gem count. A row buys through its cell, which redraws itself and reaches the popup
 * through Instance to refresh the gem count; the header buys through PurchaseInventory. When no
 * capacity step is left, the header goes and the packs move up.
 */
#include "raid/view/WorldRaidShopPopup.h"

#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "raid/view/RaidTexts.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

using Model::WorldRaidShop;

// Decides whether a button is enabled, not whether a sale goes through: WorldRaidShop tests the
// gems again at the purchase.
bool gemsCover(std::int64_t price)
{
    return Model::CommonStatus::Instance().MagicStone.Value() >= price;
}

} // namespace

void WorldRaidShopPopupCell::Awake()
{
    using UI::Layout::Bind;
    ItemName = &Bind<UI::Label>(*this, "ItemName");
    ItemQuantity = &Bind<UI::Label>(*this, "ItemQuantity");
    ItemImage = &Bind<UI::Sprite>(*this, "ItemImage");
    Button = &Bind<QMViewController::QMButton>(*this, "Button");
    ItemPrice = &Bind<UI::Label>(*this, "Button/Price");
    Button->AddOnClick([this] { Purchase(); });
}

void WorldRaidShopPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Null when the data is of another type; UpdateData and Purchase then do nothing.
    m_data = std::dynamic_pointer_cast<WorldRaidShopPopupCellData>(data);
    UpdateData();
}

void WorldRaidShopPopupCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    ItemName->SetText(m_data->ItemName());
    ItemQuantity->SetText(m_data->ItemQuantityString());
    ItemPrice->SetText(m_data->ItemPrice());
    ItemImage->SetSpriteName(m_data->ItemSkin());
    ItemImage->MakePixelPerfect();
    Button->SetEnable(gemsCover(m_data->Price()));
}

void WorldRaidShopPopupCell::Purchase()
{
    // The purchase can fail on an enabled button, when another purchase has used up the gems since
    // this row was drawn.
    if (!m_data || !m_data->Purchase()) {
        return;
    }
    // Only this row and the wallet: the other rows keep their buttons until they are drawn again.
    UpdateData();
    // The instance may be null, as OnDestroy clears it; the purchase itself stands either way.
    if (WorldRaidShopPopup* popup = WorldRaidShopPopup::Instance()) {
        popup->UpdateRemainGems();
    }
}

void WorldRaidShopPopup::RegisterTemplate()
{
    Layout::Register(CellPath, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<WorldRaidShopPopupCell>();
    });
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidShopPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidShopPopup>(); });
}

void WorldRaidShopPopup::Show()
{
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::WorldRaidShopPopup, PopupEnums::PopupAddType::Overlap);
}

void WorldRaidShopPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    ItemGrid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    RemainGems = &Bind<UI::Label>(*this, "Body/RemainGems");
    Header = &UI::Layout::BindObject(*this, "Body/Header");
    MaxTicketQuantity = &Bind<UI::Label>(*this, "Body/Header/MaxTicketQuantity");
    Button = &Bind<QMViewController::QMButton>(*this, "Body/Header/Button");
    TicketInventoryPrice = &Bind<UI::Label>(*this, "Body/Header/Button/Price");
    Button->AddOnClick([this] { PurchaseInventory(); });
}

void WorldRaidShopPopup::StartPopup()
{
    sInstance = this;
    prepareTicketInventory();
    prepareItems();
    UpdateRemainGems();
}

void WorldRaidShopPopup::OnDestroy()
{
    // A newer popup may have taken sInstance over in StartPopup, and its pointer must survive the
    // end of the older one.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

void WorldRaidShopPopup::prepareTicketInventory()
{
    if (!WorldRaidShop::InventoryIsFull()) {
        dropHeader();
        return;
    }
    MaxTicketQuantity->SetText(WorldRaidShop::ItemQuantityString(WorldRaidShop::Type::TicketInventory));
    TicketInventoryPrice->SetText(WorldRaidShop::ItemPrice(WorldRaidShop::Type::TicketInventory));
    Button->SetEnable(gemsCover(WorldRaidShop::Price(WorldRaidShop::Type::TicketInventory)));
}

void WorldRaidShopPopup::dropHeader()
{
    // The hidden header marks the shift as done; without this test a second call would raise the
    // list by HeaderHeight again.
    if (!Header->ActiveSelf()) {
        return;
    }
    // The packs take the header's place.
    Header->SetActive(false);
    Engine::Transform& list = ItemGrid->m_ReuseScrollView->GetTransform();
    const Engine::Vector3 at = list.LocalPosition();
    list.SetLocalPosition({at.x, at.y + HeaderHeight, at.z});
}

void WorldRaidShopPopup::prepareItems()
{
    // Cleared first because PurchaseInventory can fill the rows a second time. The capacity step
    // has no row here, as the header sells it.
    ItemGrid->ClearItem(false);
    int index = 0;
    for (const WorldRaidShop::Type item :
        {WorldRaidShop::Type::Ticket1, WorldRaidShop::Type::Ticket2, WorldRaidShop::Type::Ticket3}) {
        auto row = std::make_shared<WorldRaidShopPopupCellData>(item);
        row->SetIndex(index++);
        ItemGrid->AddItem(row, false);
    }
    ItemGrid->UpdateAllCellBound();
    ItemGrid->UpdateAllCellData();
}

void WorldRaidShopPopup::UpdateRemainGems()
{
    RemainGems->SetText(RaidTexts::Counter(Model::CommonStatus::Instance().MagicStone.Value()));
}

void WorldRaidShopPopup::PurchaseInventory()
{
    if (!WorldRaidShop::Purchase(WorldRaidShop::Type::TicketInventory)) {
        return;
    }
    // While a step remains, the header moves on to that step's amount and price. After the last
    // one the header goes, and the rows are built anew, so their buttons can follow the new gem
    // balance.
    if (WorldRaidShop::InventoryIsFull()) {
        prepareTicketInventory();
    } else {
        dropHeader();
        prepareItems();
    }
    UpdateRemainGems();
}

} // namespace View
