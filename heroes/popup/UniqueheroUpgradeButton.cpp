/*
 * Binds a popup's button to one store class's unique hero and runs its captions, price bar and
 * spending. Attach builds the component and wires the click. Show then picks the class and caches
 * its grade, status and level table, which the drawing methods read, so it has to run before them.
 * ButtonClick spends soul stones, changes the status, runs the matching callback and draws the new
 * state. FixedUpdate redraws the bar when the soul stone balance moves away from the amount last
 * drawn.
 */
#include "heroes/popup/UniqueheroUpgradeButton.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/link/IHeroShopLink.h"
#include "platform/text/StringFormat.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;

// The grade must be a valid index: the cast would turn a negative one into a huge position.
std::int32_t at(const Model::CommonHeader::Int32Array& values, std::int32_t grade)
{
    return values.at(static_cast<std::size_t>(grade)).Value();
}

const Model::CommonHeader& header()
{
    return Model::CommonHeader::Instance();
}

} // namespace

// The click handler holds a reference to the new component. It sits on the button's own object, so
// the two belong to the same owner.
UniqueheroUpgradeButton& UniqueheroUpgradeButton::Attach(const Engine::Component& popup, const std::string& path)
{
    using UI::Layout::Bind;
    auto& button = Bind<QMViewController::QMButton>(popup, path);
    auto& self = button.Owner().AddComponent<UniqueheroUpgradeButton>();
    button.AddOnClick([&self] { self.ButtonClick(); });
    self.OnButtonLabel = &Bind<UI::Label>(popup, path + "/Caption");
    self.Bar.Frame = &Bind<UI::Sprite>(popup, path + "/ProgressBar");
    self.Bar.Fill = &Bind<UI::Sprite>(popup, path + "/ProgressBar/Fill");
    self.ProgressLabel = &Bind<UI::Label>(popup, path + "/ProgressBar/ProgressLabel");
    self.ConditionPanel = &Bind<UI::Sprite>(popup, path + "/ConditionPanel").Owner();
    self.ConditionLabel = &Bind<UI::Label>(popup, path + "/ConditionPanel/ConditionLabel");
    return self;
}

// Call it again whenever the class changes. The status is kept as a pointer, so later level
// changes show through it, while the grade and the level table stay as they were picked here.
void UniqueheroUpgradeButton::Show(std::int32_t type)
{
    m_currentClass = type;
    m_heroGrade = Model::HeroModel::Instance().getDefaultData(type).iHeroGrade;
    m_currentStatus = &Model::ZadaradeveStatus::Instance().getStatus(type);
    m_tuner = &header().UniqueHeroBalances.at(static_cast<std::size_t>(m_heroGrade));
    HeroPopupKit::SetShown(&Owner(), true);
    if (m_currentStatus->IsUniqueOpened()) {
        setUpgradeMode();
    } else {
        setPurchaseMode();
    }
    // This has to follow the mode setup, because setPrice ends by showing the bar frame in every
    // case. Done earlier, the hiding would be undone and a maxed hero would keep its bar.
    if (!hasMoreLevel()) {
        HeroPopupKit::SetShown(&Bar.Frame->Owner(), false);
        HeroPopupKit::SetText(OnButtonLabel, "[FF0000]MAX[-]");
    }
    setProgressBar();
}

std::int32_t UniqueheroUpgradeButton::Level() const
{
    // Before Show there is no status, and -1 then reads like a hero not yet bought.
    return m_currentStatus != nullptr ? m_currentStatus->UniqueLevel() : -1;
}

bool UniqueheroUpgradeButton::hasMoreLevel() const
{
    return m_tuner->HasMoreLevel(Level());
}

// All three levels must reach their minimum, and an equal level passes. With conditions 10, 10 and
// 5, a store at 12, 10 and 4 fails on craftsmanship alone.
bool UniqueheroUpgradeButton::checkOpenCondition() const
{
    const Model::StoreStatus& store = *m_currentStatus;
    return store.WeaponLV.Value() >= at(header().UniqueHeroOpenAttConditions, m_heroGrade)
        && store.ArmorLV.Value() >= at(header().UniqueHeroOpenHPConditions, m_heroGrade)
        && store.CraftmanshipLV.Value() >= at(header().UniqueHeroOpenCraftmanshipConditions, m_heroGrade);
}

// False before Show, once the hero is opened, and when it can be opened right away.
bool UniqueheroUpgradeButton::NeedShowCondition() const
{
    return m_currentStatus != nullptr && !m_currentStatus->IsUniqueOpened() && !checkOpenCondition();
}

void UniqueheroUpgradeButton::setUpgradeMode()
{
    HeroPopupKit::SetShown(ConditionPanel, false);
    setPrice();
}

void UniqueheroUpgradeButton::setPurchaseMode()
{
    if (checkOpenCondition()) {
        HeroPopupKit::SetShown(ConditionPanel, false);
    } else {
        HeroPopupKit::SetShown(ConditionPanel, true);
        // The text receives its values by position: price, weapon, armour, craftsmanship. Changing
        // this order would put numbers in the wrong places of the sentence.
        HeroPopupKit::SetText(ConditionLabel,
            txtPurchaseCondition.Get(
                {at(header().UniqueHeroOpenPrices, m_heroGrade), at(header().UniqueHeroOpenAttConditions, m_heroGrade),
                    at(header().UniqueHeroOpenHPConditions, m_heroGrade),
                    at(header().UniqueHeroOpenCraftmanshipConditions, m_heroGrade)}));
    }
    setPrice();
}

void UniqueheroUpgradeButton::setPrice()
{
    const std::int32_t level = Level();
    if (level < 0) {
        HeroPopupKit::SetText(OnButtonLabel, Model::TextManager::Instance().Get("GoodsInfoBuy"));
    } else if (hasMoreLevel()) {
        // The caption shows what the next level adds, not its total. With effects of 10 at level 1
        // and 15 at level 2, level 0 shows +10% and level 1 shows +5%. Level 0 takes the first
        // effect whole, so the table isn't asked for a level 0 effect.
        const std::int32_t gain
            = level == 0 ? m_tuner->GetEffect(1) : m_tuner->GetEffect(level + 1) - m_tuner->GetEffect(level);
        HeroPopupKit::SetText(OnButtonLabel, Format("+{0}%", {gain}));
    } else {
        HeroPopupKit::SetText(OnButtonLabel, "[FF0000]MAX[-]");
    }
    HeroPopupKit::SetShown(&Bar.Frame->Owner(), true);
}

// An unopened hero is measured against the opening price, an opened one against the price of its
// next level. At the top level the price stays 0, and callers hide the bar.
void UniqueheroUpgradeButton::setProgressBar()
{
    const std::int32_t level = Level();
    std::int64_t price = 0;
    if (level < 0) {
        price = at(header().UniqueHeroOpenPrices, m_heroGrade);
    } else if (hasMoreLevel()) {
        price = m_tuner->GetPrice(level);
    }
    // Remembering the drawn balance lets FixedUpdate tell whether the bar is out of date.
    m_curSoulStone = Model::CommonStatus::Instance().SoulStone.Value();
    HeroPopupKit::SetText(ProgressLabel, txtUpgradePrice.Get({m_curSoulStone, price}));
    Bar.SetRatio(HeroPopupKit::BarRatio(m_curSoulStone, price));
}

void UniqueheroUpgradeButton::FixedUpdate()
{
    if (m_currentStatus != nullptr && m_currentStatus->IsUniqueOpened()
        && Model::CommonStatus::Instance().SoulStone.Value() != m_curSoulStone) {
        setProgressBar();
    }
}

void UniqueheroUpgradeButton::ButtonClick()
{
    if (m_currentStatus == nullptr) {
        return;
    }
    Model::CommonStatus& wallet = Model::CommonStatus::Instance();
    Callback done;
    if (m_currentStatus->IsUniqueOpened()) {
        if (!hasMoreLevel()) {
            return;
        }
        // The price is read before the level rises, since it is looked up by current level. Going
        // from 2 to 3 costs GetPrice(2); read after the upgrade, it would charge the following
        // step.
        const std::int32_t price = m_tuner->GetPrice(Level());
        if (wallet.SoulStone.Value() < price) {
            shopPopup();
            return;
        }
        m_currentStatus->UpgradeUniqueLevel();
        wallet.SoulStone.Sub(price);
        done = m_UpgradedCallback;
    } else {
        if (!checkOpenCondition()) {
            const float now = Engine::Time::RealtimeSinceStartup();
            // Repeated taps stay quiet for ToastSpacing seconds. After a toast at 12.0, a tap at
            // 15.0 shows nothing and one at 17.0 shows it again.
            if (now - m_toastShownTime >= ToastSpacing) {
                m_toastShownTime = now;
                ToastMessage::Show("UniqueHeroCanNotOpen");
            }
            return;
        }
        const std::int32_t price = at(header().UniqueHeroOpenPrices, m_heroGrade);
        if (wallet.SoulStone.Value() < price) {
            shopPopup();
            return;
        }
        m_currentStatus->UniqueOpen();
        wallet.SoulStone.Sub(price);
        done = m_PurchasedCallback;
    }
    // The callback runs after the payment and level change but before this button redraws, so it
    // already finds the new state.
    if (done) {
        done();
    }
    // Both paths end in upgrade mode, as a hero just bought is now opened and its condition panel
    // must go.
    setUpgradeMode();
    setProgressBar();
    if (!hasMoreLevel()) {
        HeroPopupKit::SetShown(&Bar.Frame->Owner(), false);
        HeroPopupKit::SetText(OnButtonLabel, "[FF0000]MAX[-]");
    }
}

// Offers the shop instead of buying, unless the shop is already open. The answer captures nothing,
// so it doesn't depend on this button still existing.
void UniqueheroUpgradeButton::shopPopup()
{
    if (Model::TownShopLink->IsShopOpen()) {
        return;
    }
    YesOrNoPopup::Show(
        Model::TextManager::Instance().Get("UniqueHeroNotEnoughSoulStone"),
        [] { HeroShopLink->OpenShop(1, IHeroShopLink::NoItem); }, nullptr);
}

} // namespace View
