/*
 * Fills the reused rows of three shop tabs and carries out their purchases: gem packs, goods for
 * gems and goods for magic dust. A cell binds its widgets once in Awake; UpdateData with data then
 * stores the row, and UpdateData without arguments draws it. Button handlers read the stored row
 * at the moment of the click, so they follow the cell when it is given another row. Event rows go
 * to the store checkout, while gem and dust goods are bought through the row itself. Tab redraws
 * and tab changes go through ShopPopup::Instance, which may be null.
 */
#include "shop/view/ShopCells.h"

#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shop/StoreCheckout.h"
#include "shop/view/ShopDialogs.h"
#include "shop/view/ShopPopup.h"

namespace View {
namespace {

using UI::Layout::Bind;

std::string text(const std::string& key, const Platform::FormatArg& arg)
{
    return Model::TextManager::Instance().Get(key, arg);
}

// Does nothing without a shop popup, so a purchase callback can call it whenever the player
// answers.
void redraw(int tab)
{
    if (ShopPopup::Instance != nullptr) {
        ShopPopup::Instance->RedrawTab(tab);
    }
}

// Data of another type becomes null here. The cells treat null as having no row: they draw nothing
// new and ignore clicks.
template <class Data> std::shared_ptr<Data> own(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    return std::dynamic_pointer_cast<Data>(std::move(data));
}

} // namespace

void ShopRowCell::Awake()
{
    m_icon = &Bind<UI::Sprite>(*this, "Icon");
    m_name = &Bind<UI::Label>(*this, "Name");
    m_buy = &Bind<QMViewController::QMButton>(*this, "BuyButton");
    m_price = &Bind<UI::Label>(*this, "BuyButton/Caption");
}

void ShopRowCell::draw(const std::string& skin, const std::string& name, const std::string& price)
{
    m_icon->SetSpriteName(skin);
    m_name->SetText(name);
    m_price->SetText(price);
}

// The using declaration in the body is needed because this method's own name hides the layout's
// Bind. The panel and the refresh button are kept as their owner objects, since they are merely
// switched on and off.
void ShopEventPlate::Bind(const Engine::Component& cell, std::function<void()> refresh)
{
    using UI::Layout::Bind;
    m_panel = &Bind<UI::Widget>(cell, "EventPanel").Owner();
    m_title = &Bind<UI::Label>(cell, "EventPanel/EventTitle");
    m_quantity = &Bind<UI::Label>(cell, "EventPanel/EventQuantity");
    m_note = &Bind<UI::Label>(cell, "AdditionalTitle");
    auto& button = Bind<QMViewController::QMButton>(cell, "RefreshButton");
    m_refresh = &button.Owner();
    button.AddOnClick(std::move(refresh));
}

void ShopEventPlate::Show(bool plated, const std::string& title, const std::string& quantity, bool noted,
    const std::string& note, bool refreshable) const
{
    // Every part is set on every call, also to off, because a reused cell still carries the state
    // of its previous row.
    m_panel->SetActive(plated);
    m_title->SetText(title);
    m_quantity->SetText(quantity);
    m_note->Owner().SetActive(noted);
    m_note->SetText(note);
    m_refresh->SetActive(refreshable);
}

void ShopGemItemCell::Awake()
{
    // The base must bind m_buy first, as the click handler below is attached to it.
    ShopRowCell::Awake();
    m_event.Bind(*this, [this] { RefreshEventPackage(); });
    m_buy->AddOnClick([this] { btnPurchase(); });
}

void ShopGemItemCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = own<ShopGemItemCellData>(std::move(data));
    UpdateData();
}

void ShopGemItemCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    const Model::ShopRows::GemRow& row = m_data->row;
    draw(row.ItemSkin(), row.ItemName(), row.ItemPrice());
    const bool event = row.IsEventItem();
    const std::string title = row.EventTitle();
    // The plate depends on the title alone, while the note and the refresh button depend on the
    // row being an event item.
    m_event.Show(!title.empty(), title, row.EventQuantity(), event,
        Model::TextManager::Instance().Get("CanPurchaseOnce"), event);
}

void ShopGemItemCell::btnPurchase()
{
    if (m_data) {
        Model::StoreCheckout::Buy(m_data->row.Product());
    }
}

void ShopGemItemCell::RefreshEventPackage()
{
    if (m_data) {
        // Changes the row inside the stored data, so the redraw that follows reads the new values.
        m_data->row.RefreshEventPackage();
        UpdateData();
    }
}

void ShopBuffGemItemCell::Awake()
{
    ShopRowCell::Awake();
    m_gemIcon = &Bind<UI::Sprite>(*this, "BuyButton/GemIcon").Owner();
    m_event.Bind(*this, [this] { RefreshEventPackage(); });
    m_buy->AddOnClick([this] { btnPurchase(); });
}

void ShopBuffGemItemCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = own<ShopBuffGemItemCellData>(std::move(data));
    UpdateData();
}

void ShopBuffGemItemCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    using Type = Model::ShopRows::GemGoodsRow::GoodsType;
    const Model::ShopRows::GemGoodsRow& row = m_data->row;
    draw(row.ItemSkin(), row.ItemName(), row.ItemPrice());
    const bool event = row.IsEventItem();
    // Event rows come in two forms. Each gets the note and loses the gem icon, but the plate, its
    // amount and the refresh button belong to soul stones alone.
    const bool soulStones = row.ItemType.first == Type::EventSoulStone;
    m_gemIcon->SetActive(!event);
    Model::TextManager& texts = Model::TextManager::Instance();
    // The second half of ItemType is an offset from Soulstone1: 0 reads the amount of Soulstone1,
    // 2 the amount of the item two values later. The soul stone items must therefore stay
    // consecutive in the enum.
    m_event.Show(soulStones, texts.Get("SpecialEvent"),
        soulStones ? text("ShopQuants",
            Model::EventPackageModel::Instance().Amount(static_cast<Model::EventPackageModel::Items>(
                static_cast<int>(Model::EventPackageModel::Items::Soulstone1) + row.ItemType.second)))
                   : "",
        event, texts.Get(soulStones ? "CanPurchaseOnce" : "SpecialGoods"), soulStones);
}

void ShopBuffGemItemCell::btnPurchase()
{
    if (!m_data) {
        return;
    }
    // A copy, not a reference: the question below is answered later, when this cell may already
    // hold another row. The callback must buy what the player was asked about.
    const Model::ShopRows::GemGoodsRow row = m_data->row;
    // Event items skip both the gem check and the question.
    if (row.IsEventItem()) {
        Model::StoreCheckout::Buy(row.Product());
        return;
    }
    Model::TextManager& texts = Model::TextManager::Instance();
    if (!row.CanPurchase()) {
        ShopDialogs::Ask(texts.Get("ShopNotEnoughGems"), [] {
            if (ShopPopup::Instance != nullptr) {
                ShopPopup::Instance->ChangeTab(ShopPopup::GemTab);
            }
        });
        return;
    }
    ShopDialogs::Ask(texts.Get("ShopAskBuy"), [row] {
        // The purchase can still fail after the earlier check; then nothing is redrawn and no
        // message appears.
        if (!row.PurchaseGoods()) {
            return;
        }
        const bool buff = row.ItemType.first == Model::ShopRows::GemGoodsRow::GoodsType::Buff;
        if (buff) {
            redraw(ShopPopup::GoodsTab);
        }
        // A buff is announced by its name, other goods by their quantity.
        ShopDialogs::Tell(text("ShopGemItemPurchased", buff ? row.ItemNameText() : row.ItemQuantityString()));
    });
}

void ShopBuffGemItemCell::RefreshEventPackage()
{
    if (m_data) {
        m_data->row.RefreshEventPackage();
        UpdateData();
    }
}

void ShopBuffAdsItemCell::Awake()
{
    ShopRowCell::Awake();
    m_buy->AddOnClick([this] { btnPurchase(); });
}

void ShopBuffAdsItemCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = own<ShopBuffAdsItemCellData>(std::move(data));
    UpdateData();
}

void ShopBuffAdsItemCell::UpdateData()
{
    if (m_data) {
        draw(m_data->row.ItemSkin(), m_data->row.ItemName(), m_data->row.ItemPrice());
    }
}

void ShopBuffAdsItemCell::btnPurchase()
{
    if (!m_data) {
        return;
    }
    // No question before a dust purchase: the answer shows at once.
    const Model::ShopRows::DustGoodsRow& row = m_data->row;
    // This message stands unless the purchase succeeds, so a refusal by either call below shows
    // it.
    std::string message = Model::TextManager::Instance().Get("BuffAdsNotEnough");
    if (row.CanPurchase() && row.PurchaseGoods()) {
        // The text is built before the redraw because row refers into m_data, which a redraw could
        // replace.
        message = text("BuffAdsPurchased", row.IsBuff() ? row.ItemNameText() : row.ItemQuantityString());
        if (row.IsBuff()) {
            redraw(ShopPopup::DustTab);
        }
    }
    // Runs after a refused purchase too.
    if (ShopPopup::Instance != nullptr) {
        ShopPopup::Instance->MagicDustQuantityChanged();
    }
    ShopDialogs::Tell(message);
}

} // namespace View
