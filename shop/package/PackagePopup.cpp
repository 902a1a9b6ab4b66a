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

// The single item's picture is fitted into this box of its layout.
constexpr int SingleItemHeight = 160;
constexpr int RewardImageHeight = 120;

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
    Title = &Bind<UI::Label>(*this, "Body/Title");
    Price = &Bind<UI::Label>(*this, "Body/BuyButton/Caption");
    Items4 = &Bind<UI::Sprite>(*this, "Body/Items4").Owner();
    Item1 = &Bind<UI::Sprite>(*this, "Body/Item1").Owner();
    DoNotShowButton = &Bind<UI::Sprite>(*this, "Body/DoNotShowButton").Owner();
    for (std::size_t i = 0; i < ItemImages.size(); ++i) {
        ItemImages[i] = &Bind<UI::Sprite>(*this, "Body/Items4/ItemImage" + std::to_string(i));
        ItemDescs[i] = &Bind<UI::Label>(*this, "Body/Items4/ItemDesc" + std::to_string(i));
    }
    SingleItem = &Bind<UI::Sprite>(*this, "Body/Item1/SingleItem");
    SingleQuantity = &Bind<UI::Label>(*this, "Body/Item1/SingleQuantity");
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
    Items4->SetActive(true);
    Item1->SetActive(false);
    DoNotShowButton->SetActive(false);
    Title->SetText(desc.Name());
    Price->SetText(desc.Price);
    for (std::size_t i = 0; i < ItemImages.size(); ++i) {
        ItemImages[i]->SetSpriteName(Model::PackageModel::RewardImageName(desc.Rewards[i].Type));
        FitByHeight(*ItemImages[i], RewardImageHeight);
        ItemDescs[i]->SetText(desc.Rewards[i].Desc());
    }
}

void PackagePopup::showSingle()
{
    Items4->SetActive(false);
    Item1->SetActive(true);
    DoNotShowButton->SetActive(true);
    const bool coin = m_type == PopupType::SingleCoin;
    const Model::PurchaseModel& purchases = Model::PurchaseModel::Instance();
    SingleItem->SetSpriteName(coin ? "ui_store_coin_3" : "ui_store_raid_ticket_2");
    FitByHeight(*SingleItem, SingleItemHeight);
    SingleQuantity->SetText(Platform::StringFormat::Format(
        "x {0:#,##0}", {coin ? purchases.CoinQuantity.Value() : purchases.RaidTicketQuantity.Value()}));
    Price->SetText(Model::ProductPrices::Instance().Price(productOf(m_type)));
    Title->SetText(Model::LanguageFreeText(coin ? "CoinPackage" : "TicketPackage").Get());
}

void PackagePopup::Purchase()
{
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
    const char* key = m_type == PopupType::SingleCoin ? CoinShownKey : TicketShownKey;
    Platform::Preferences::Instance().SetString(
        key, Model::PackageViewRules::DayTicks(Platform::Clock::Instance().LocalWallMilliseconds()));
    ClosePopup();
}

void PackagePopup::OnClosing()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PackagePopup::OnDestroy()
{
    OnClosing();
}

} // namespace View
