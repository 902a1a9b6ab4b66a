/*
 * Runs one button through two modes, buying the store's hero and raising its gem level. Show picks
 * the mode from the store's level and setButton draws the price, bar and caption from the models.
 * A touch in upgrade mode spends at once, while a purchase first checks the gems and, unless the
 * shop is open, asks the player. Callbacks tell the owning popup about a success; a refused
 * purchase or upgrade calls neither.
 */
#include "heroes/popup/EnhancedHeroUpgradeButton.h"

#include <cstdlib>

#include "data/CommonStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/link/IHeroShopLink.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownShopLink.h"

namespace View {

using HeroPopupKit::Format;

// The parts are looked up from the popup's root, so each child path repeats the button's own path.
// The component sits on the button's object, which lets the click handler hold a plain reference
// to it.
EnhancedHeroUpgradeButton& EnhancedHeroUpgradeButton::Attach(const Engine::Component& popup, const std::string& path)
{
    using UI::Layout::Bind;
    auto& button = Bind<QMViewController::QMButton>(popup, path);
    auto& self = button.Owner().AddComponent<EnhancedHeroUpgradeButton>();
    button.AddOnClick([&self] { self.TouchButton(); });
    self.UpgradeEffect = &Bind<UI::Label>(popup, path + "/Caption");
    self.Bar.Frame = &Bind<UI::Sprite>(popup, path + "/ProgressBar");
    self.Bar.Fill = &Bind<UI::Sprite>(popup, path + "/ProgressBar/Fill");
    self.Progress = &Bind<UI::Label>(popup, path + "/ProgressBar/Progress");
    return self;
}

// Must be called before the button is used: until then it stands in purchase mode for store type
// 0.
void EnhancedHeroUpgradeButton::Show(std::int32_t type)
{
    m_curStoreType = type;
    // Level 0 means the store is not bought yet.
    m_bIsPurchaseMode = Model::LandStoreModel::Instance().StoreLevel(type) == 0;
    setButton();
}

std::int64_t EnhancedHeroUpgradeButton::price() const
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    return m_bIsPurchaseMode ? heroes.getDataLevel(m_curStoreType, 0, 1).BuildPrice.Value()
                             : heroes.GemLevelupPrice(m_curStoreType);
}

void EnhancedHeroUpgradeButton::setButton()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // At the top level there is no next price, so the bar is hidden and the method returns before
    // price() is asked.
    if (!heroes.HasMoreGemLevelUp(m_curStoreType)) {
        HeroPopupKit::SetText(UpgradeEffect, "[FF0000]MAX[-]");
        HeroPopupKit::SetShown(&Bar.Frame->Owner(), false);
        return;
    }
    HeroPopupKit::SetShown(&Bar.Frame->Owner(), true);
    const std::int64_t cost = price();
    const std::int64_t held = Model::CommonStatus::Instance().MagicStone.Value();
    Bar.SetRatio(HeroPopupKit::BarRatio(held, cost));
    // Holding 30 gems against a price of 50 shows "30/50".
    HeroPopupKit::SetText(Progress, Format("{0}/{1}", {held, cost}));
    if (m_bIsPurchaseMode) {
        HeroPopupKit::SetText(UpgradeEffect, Model::TextManager::Instance().Get("GoodsInfoBuy"));
    } else {
        // The size of the step, whatever its direction: a bonus going from 10 to 15 shows "+5%",
        // and so does one going from -10 to -15.
        const int gain
            = std::abs(heroes.GemLevelupBonus(m_curStoreType, 1) - heroes.GemLevelupBonus(m_curStoreType, 0));
        HeroPopupKit::SetText(UpgradeEffect, Format("+{0}%", {gain}));
    }
}

void EnhancedHeroUpgradeButton::TouchButton()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    if (!m_bIsPurchaseMode) {
        // The button is redrawn before the callback, so the popup reacts when the new price and
        // bonus are already on show.
        if (heroes.CanGemLevelUp(m_curStoreType) && heroes.GemLevelUp(m_curStoreType)) {
            setButton();
            if (m_UpgradedCallback) {
                m_UpgradedCallback();
            }
        }
        return;
    }
    const bool shopOpen = Model::TownShopLink->IsShopOpen();
    if (Model::CommonStatus::Instance().MagicStone.Value() < price()) {
        // With the shop already open a shortage does nothing, as the offer would only lead to the
        // shop.
        if (!shopOpen) {
            YesOrNoPopup::Show(
                notEnoughTxt.Get(), [] { HeroShopLink->OpenShop(0, IHeroShopLink::NoItem); }, nullptr);
        }
        return;
    }
    if (shopOpen) {
        tryPurchase();
        return;
    }
    const std::string name = heroes.getDataLevel(m_curStoreType, 1).StoreName();
    // The question can outlive this button, so the answer goes through a weak reference and is
    // dropped if the button is gone.
    Engine::WeakRef<EnhancedHeroUpgradeButton> self(this);
    YesOrNoPopup::Show(
        askBuyTxt.Get(name),
        [self] {
            if (EnhancedHeroUpgradeButton* button = self.Get()) {
                button->tryPurchase();
            }
        },
        nullptr);
}

void EnhancedHeroUpgradeButton::tryPurchase()
{
    // The gems were compared before the question and may have changed since, so the store model's
    // own answer decides; on false the button and the callback are left alone.
    if (!Model::LandStoreModel::Instance().tryLevelStore(m_curStoreType)) {
        return;
    }
    setButton();
    if (m_PurchasedCallback) {
        m_PurchasedCallback();
    }
    m_bIsPurchaseMode = false;
}

} // namespace View
