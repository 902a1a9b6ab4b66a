/*
 * Opens one package offer, draws it and hands a click on the buy button to the store checkout.
 * Both Show overloads go through open, which makes the view and stores its type on the component.
 * Start then reads the type and the stored package to pick the four-reward or the single-reward
 * layout, so both have to be in place before Start runs. Closing and destroying both release the
 * shared instance pointer.
 */
#include "shop/package/PackagePopup.h"

#include <string>

#include "data/text/LanguageFreeText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/StringFormat.h"
#include "platform/time/Clock.h"
#include "shop/PackageViewRules.h"
#include "shop/ProductPrices.h"
#include "shop/PurchaseModel.h"
#include "shop/StoreCheckout.h"

namespace View {
namespace {

using PopupType = Model::PackagePopupType;

// The default case serves DungeonDeco1. PopupType::Default has no fixed product, and Purchase
// deals with it before calling here.
Model::IAPProduct productOf(PopupType type)
{
    switch (type) {
    case PopupType::SingleWorldRaidTicket:
        return Model::IAPProduct::PACKAGE_RAID_1;
    case PopupType::SingleCoin:
        return Model::IAPProduct::PACKAGE_RAID_2;
    default:
        return Model::IAPProduct::PACKAGE_DUNGEON_DECO_1;
    }
}

} // namespace

PackagePopup* PackagePopup::m_instance = nullptr;

PackagePopup* PackagePopup::open(PopupType type, const char* parent)
{
    Engine::GameObject* view = Make(PrefabPath, parent);
    PackagePopup* popup = view != nullptr ? view->GetComponent<PackagePopup>() : nullptr;
    if (popup != nullptr) {
        popup->m_type = type;
    }
    return popup;
}

bool PackagePopup::Show(int kind)
{
    std::optional<Model::PackageModel::PackageDesc> desc = Model::PackageModel::Instance().GetCurrentPackage(kind);
    if (!desc) {
        return false;
    }
    PackagePopup* popup = open(PopupType::Default, OfferParent);
    if (popup != nullptr) {
        popup->m_curPackage = std::move(desc);
    }
    // The result says that the ladder had a package left, not that its view could be made.
    return true;
}

void PackagePopup::Show(PopupType type)
{
    if (type != PopupType::Default) {
        open(type, RaidParent);
    }
}

void PackagePopup::Awake()
{
    PackageViewBase::Awake();
    using UI::Layout::Bind;
    m_contents.Bind(*this);
    Price = &Bind<UI::Label>(*this, "Body/BuyButton/Caption");
    DoNotShowButton = &Bind<UI::Sprite>(*this, "Body/DoNotShowButton").Owner();
    Bind<QMViewController::QMButton>(*this, "Body/BuyButton").AddOnClick([this] { Purchase(); });
    Bind<QMViewController::QMButton>(*this, "Body/DoNotShowButton").AddOnClick([this] { DoNotShowToday(); });
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void PackagePopup::Start()
{
    m_instance = this;
    PackageViewBase::Start();
    switch (m_type) {
    case PopupType::DungeonDeco1:
        // Show(PopupType) passes on only the type, so the decoration package's description is
        // fetched here; a ladder package was already stored by Show(int).
        m_curPackage = Model::PackageModel::GetPackageDesc(Model::PackageItem::PKG_Dungeon_Deco_1);
        showFour(*m_curPackage);
        return;
    case PopupType::SingleWorldRaidTicket:
    case PopupType::SingleCoin:
        showSingle();
        return;
    case PopupType::Default:
        if (m_curPackage) {
            showFour(*m_curPackage);
        }
        return;
    }
}

void PackagePopup::showFour(const Model::PackageModel::PackageDesc& desc)
{
    m_contents.ShowFour(desc);
    DoNotShowButton->SetActive(false);
    Price->SetText(desc.Price);
}

void PackagePopup::showSingle()
{
    m_contents.ShowSingle(m_type == PopupType::SingleCoin);
    DoNotShowButton->SetActive(true);
    // The single packs have no PackageDesc to carry a price, so it is looked up by product.
    Price->SetText(Model::ProductPrices::Instance().Price(productOf(m_type)));
}

void PackagePopup::Purchase()
{
    // A ladder offer's product depends on the package it holds, and with none held the click does
    // nothing. The other types each map to one fixed product.
    if (m_type == PopupType::Default) {
        if (m_curPackage) {
            Model::StoreCheckout::Buy(Model::PackageModel::GetIAProductId(m_curPackage->Item));
        }
        return;
    }
    Model::StoreCheckout::Buy(productOf(m_type));
}

void PackagePopup::DoNotShowToday()
{
    // Only the single layouts show this button, so a type other than SingleCoin means the ticket
    // pack here. Each pack keeps its own key, and hiding one leaves the other alone.
    const char* key = m_type == PopupType::SingleCoin ? CoinShownKey : TicketShownKey;
    Platform::Preferences::Instance().SetString(
        key, Model::PackageViewRules::DayTicks(Platform::Clock::Instance().LocalWallMilliseconds()));
    ClosePopup();
}

void PackagePopup::OnClosing()
{
    // A popup started later has already put itself in m_instance, and the older one must not clear
    // that. The check also makes the second call, from OnDestroy after a normal close, harmless.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PackagePopup::OnDestroy()
{
    OnClosing();
}

} // namespace View
