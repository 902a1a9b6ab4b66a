/*
 * Sells three kinds of chest and hands what they give to GotchaResultPopup. Each chest has a block
 * in m_blocks, drawn by drawBlock, which also records the ticket and try counts it showed;
 * LateUpdatePopup compares those with the live values and redraws only what changed. A purchase
 * asks the hero piece model for a draw: a result goes to showResult, a refusal to shopPopup, which
 * offers the way to the shop. Gold and diamond chests ask a question first, the normal chest does
 * not.
 */
#include "shop/view/GotchaStorePopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/popup/PieceExchangePopup.h"
#include "shell/popup/PopupManager.h"
#include "shop/view/GotchaResultPopup.h"
#include "shop/view/ShopDialogs.h"
#include "shop/view/ShopPopup.h"
#include "town/view/StoreCell.h"

namespace View {
namespace {

using Type = PopupEnums::PopupType;
// Indexed by the chest kind and joined into child paths, so kind 1 gives Body/GoldChest/Price. The
// order must match the kind numbers of HeroPieceModel.
constexpr const char* Names[] = {"Normal", "Gold", "Diamond"};

Model::HeroPieceModel& model()
{
    return Model::HeroPieceModel::Instance();
}

std::string text(const std::string& key)
{
    return Model::TextManager::Instance().Get(key);
}

} // namespace

void GotchaStorePopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::GotchaStorePopup),
        [](Engine::GameObject& root) { root.AddComponent<GotchaStorePopup>(); });
}

void GotchaStorePopup::Open()
{
    PopupManager::instance().CreatePopup(Type::GotchaStorePopup, PopupEnums::PopupAddType::Overlap);
}

void GotchaStorePopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    using Button = QMViewController::QMButton;
    Bind<Button>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<Button>(*this, "Body/NormalChest").AddOnClick([this] { NormalChest(); });
    Bind<Button>(*this, "Body/GoldChest").AddOnClick([this] { GoldChest(); });
    Bind<Button>(*this, "Body/DiamondChest").AddOnClick([this] { DiamondChest(); });
    Bind<Button>(*this, "Body/Exchange").AddOnClick([this] { Exchange(); });
    for (int kind = 0; kind < 3; ++kind) {
        const std::string chest = std::string("Body/") + Names[kind] + "Chest/";
        m_blocks[kind].Icon = &Bind<UI::Sprite>(*this, chest + "Icon");
        m_blocks[kind].Price = &Bind<UI::Label>(*this, chest + "Price");
        m_blocks[kind].Tickets = &Bind<UI::Label>(*this, chest + "Tickets");
    }
    m_discount = &Bind<UI::Sprite>(*this, "Body/Discount");
    m_discountLabel = &Bind<UI::Label>(*this, "Body/Discount/Label");
}

void GotchaStorePopup::StartPopup()
{
    sInstance = this;
    for (int kind = 0; kind < 3; ++kind) {
        drawBlock(kind);
    }
}

void GotchaStorePopup::LateUpdatePopup()
{
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    for (int kind = 0; kind < 3; ++kind) {
        // The try count matters to the normal chest alone, whose block also carries the discount.
        const bool triesMoved
            = kind == Model::HeroPieceModel::NormalChest && common.NormalGotchaTryCount.Value() != m_shownTries;
        if (triesMoved || common.GembleTickets(kind) != m_blocks[kind].shownTickets) {
            drawBlock(kind);
        }
    }
}

void GotchaStorePopup::drawBlock(int kind)
{
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    PriceBlock& block = m_blocks[kind];
    // Recorded here so that the next LateUpdatePopup finds no difference and leaves the block
    // alone.
    block.shownTickets = common.GembleTickets(kind);
    if (kind == Model::HeroPieceModel::NormalChest) {
        m_shownTries = common.NormalGotchaTryCount.Value();
        const int discount = model().NormalChestDiscountRate();
        m_discount->Owner().SetActive(discount > 0);
        m_discountLabel->SetText(Model::TextManager::Instance().Get("GotchaDiscount", discount));
    }
    // Tickets take the place of the price: with 3 tickets the icon and price are hidden and the
    // ticket label shows, with 0 it is the other way round.
    const bool tickets = block.shownTickets > 0;
    block.Icon->Owner().SetActive(!tickets);
    block.Price->Owner().SetActive(!tickets);
    block.Tickets->Owner().SetActive(tickets);
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    const int price = kind == Model::HeroPieceModel::NormalChest ? model().NormalGemblePrice()
        : kind == Model::HeroPieceModel::GoldChest               ? header.GoldChestGemblePrice.Value()
                                                                 : header.DiamondChestGemblePrice.Value();
    block.Price->SetText(std::to_string(price));
    block.Tickets->SetText(Model::TextManager::Instance().Get("GotchaTicketQuantity", block.shownTickets));
}

void GotchaStorePopup::NormalChest()
{
    if (const auto result = model().NormalGemble()) {
        showResult(*result, Model::HeroPieceModel::NormalChest);
        drawBlock(Model::HeroPieceModel::NormalChest);
    } else {
        shopPopup("GotchaNotEnoughFame", ShopPopup::GoodsTab);
    }
}

void GotchaStorePopup::GoldChest()
{
    // The draw happens inside the callback and not when the button is touched. The lambda captures
    // nothing, so it does not depend on this popup still being there when the answer comes.
    ShopDialogs::Ask(text("GotchaAskGold"), [] {
        if (const auto result = model().GoldGemble()) {
            showResult(*result, Model::HeroPieceModel::GoldChest);
        } else {
            shopPopup("GotchaNotEnoughGem", ShopPopup::GemTab);
        }
    });
}

void GotchaStorePopup::DiamondChest()
{
    ShopDialogs::Ask(text("GotchaAskDia"), [] {
        if (const auto result = model().DiamondGemble()) {
            showResult(*result, Model::HeroPieceModel::DiamondChest);
        } else {
            shopPopup("GotchaNotEnoughGem", ShopPopup::GemTab);
        }
    });
}

void GotchaStorePopup::Exchange()
{
    PieceExchangePopup::Open();
}

void GotchaStorePopup::showResult(const Model::HeroPieceResult& result, int kind)
{
    // The town's stores whose pieces may now be full.
    for (StoreCell* cell : Engine::FindObjectsOfType<StoreCell>()) {
        // Cells without data have no store to check and are skipped.
        if (cell->Data() != nullptr) {
            cell->CheckPieceFullIndicator(false);
        }
    }
    // Both statics have to be set before Open: the result popup takes its first entry from the
    // list in StartPopup, and its prepareButtons offers further draws only for the normal chest.
    GotchaResultPopup::ResultList.assign(result.begin(), result.end());
    GotchaResultPopup::GotchaType = kind;
    GotchaResultPopup::Open();
}

void GotchaStorePopup::shopPopup(const char* message, int tab)
{
    // The tab is handed over through this static because the callback below captures nothing; Show
    // then gets KeepTab in place of a tab.
    ShopPopup::InitialTab = tab;
    ShopDialogs::Ask(text(message), [] { ShopPopup::Show(ShopPopup::KeepTab); });
}

void GotchaStorePopup::ClosePopup()
{
    // A second call while the popup is closing returns here, so the base class does not start
    // closing it again.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    sInstance = nullptr;
}

void GotchaStorePopup::OnDestroy()
{
    // By now a newer popup may have set sInstance in its StartPopup, and that pointer must stay.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

} // namespace View
