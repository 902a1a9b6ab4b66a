/*
 * Drives the captain's upgrade popup, with weapon, armor, shield and grade rows plus a costume
 * panel. InitializePopup binds the widgets and button handlers, then StartPopup reads the upgrade
 * multiple and fills everything in. The refresh methods copy model values into labels and record
 * what they showed in the m_shown fields. LateUpdatePopup compares those records with the live
 * values and redraws only what has gone stale, so changes made elsewhere appear without
 * notification. Row buttons ask the model to upgrade and redraw on success. The static instance
 * lets UpdateAll reach the open popup without a pointer to it.
 */
#include "heroes/popup/SuperheroUpgrade.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/SuperHero.h"
#include "data/SuperHeroStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/StoredMultiple.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/link/IHeroShopLink.h"
#include "heroes/popup/HeroFigures.h"
#include "heroes/popup/HeroPopupKit.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Model::CaptainCostume;
using Type = PopupEnums::PopupType;

constexpr float CaptainScale = 1.05f;
// The shop's tab of the captain's costumes.
constexpr int CostumeShopTab = 3;

Model::SuperHeroModel& model()
{
    return Model::SuperHeroModel::Instance();
}

Model::SuperHero& captain()
{
    return Model::SuperHeroStatus::Instance().Get();
}

} // namespace

void SuperheroUpgrade::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::SuperheroUpgradePopup),
        [](Engine::GameObject& root) { root.AddComponent<SuperheroUpgrade>(); });
}

SuperheroUpgrade* SuperheroUpgrade::Open()
{
    return HeroPopupKit::Create<SuperheroUpgrade>(Type::SuperheroUpgradePopup);
}

void SuperheroUpgrade::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    Bind<QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMButton>(*this, "Body/MultipleButton").AddOnClick([this] { MultipleButton(); });
    Bind<QMButton>(*this, "Body/CostumePurchaseButton").AddOnClick([this] { CostumePurchaseButton(); });
    AnimPosition = &Bind<UI::Widget>(*this, "Body/AnimPosition").Owner();
    const struct {
        const char* stem;
        UpgradeRow* row;
        void (SuperheroUpgrade::*press)();
    } rows[] = {{"Weapon", &Weapon, &SuperheroUpgrade::WeaponButton}, {"Armor", &Armor, &SuperheroUpgrade::ArmorButton},
        {"Shield", &Shield, &SuperheroUpgrade::ShieldButton}, {"Grade", &Grade, &SuperheroUpgrade::GradeButton}};
    // Each stem is also the widget name prefix, so "Weapon" binds Body/WeaponLevel,
    // Body/WeaponEffect and so on. A row added here needs all six of these widgets in the layout.
    for (const auto& [stem, row, press] : rows) {
        const std::string at = std::string("Body/") + stem;
        row->Level = &Bind<UI::Label>(*this, at + "Level");
        row->Effect = &Bind<UI::Label>(*this, at + "Effect");
        row->BossBonus = &Bind<UI::Label>(*this, at + "BossBonus");
        row->Button = &Bind<QMButton>(*this, at + "Button");
        // The init-capture copies the member pointer into the handler, which runs long after the
        // local rows table is gone.
        row->Button->AddOnClick([this, press = press] { (this->*press)(); });
        // The price label is the button's own caption, so whatever refreshGrade writes as the
        // price, including "Max", appears on the button itself.
        row->Price = &Bind<UI::Label>(*this, at + "Button/Caption");
        row->Image = &Bind<UI::Sprite>(*this, at + "Image").Owner();
    }
    // The grade row's two effect lines are the effect and the line below it.
    GradeEffect1 = Grade.Effect;
    // These aliases can only be taken after the loop has bound the grade row. From here on,
    // GradeEffect2 and Grade.BossBonus are the same label.
    GradeEffect2 = Grade.BossBonus;
    CostumeEffectsLeft = &Bind<UI::Label>(*this, "Body/CostumeEffectsLeft");
    CostumeEffectsRight = &Bind<UI::Label>(*this, "Body/CostumeEffectsRight");
    CaptainMessage = &Bind<UI::Label>(*this, "Body/CaptainMessage");
    MultipleLabel = &Bind<UI::Label>(*this, "Body/MultipleButton/Caption");
    // Seeds the ownership flags with what is owned already, so LateUpdatePopup reacts only to
    // costumes gained while the popup is up.
    m_ownedRed = owns(CaptainCostume::Red);
    m_ownedGOMGOMGOM = owns(CaptainCostume::GOMGOMGOM);
    m_ownedPoor = owns(CaptainCostume::Poor);
}

bool SuperheroUpgrade::owns(CaptainCostume cos) const
{
    return captain().IsOpendCostume(cos);
}

void SuperheroUpgrade::StartPopup()
{
    m_instance = this;
    m_shownCostume = captain().CurrentCostume();
    HeroPopupKit::SetText(
        CaptainMessage, Model::TextManager::getRandomTextFromSheet(Model::TextSheets::TextSheetType::CaptainPopupDrip));
    // Has to come before the refreshes below, since the button states, previews and prices are all
    // computed from multiple.
    multiple = Model::StoredMultiple::CaptainUpgrade().Read();
    HeroPopupKit::SetText(MultipleLabel, Model::TextManager::Instance().Get("MultipleUpgrade", multiple));
    refreshButtons();
    refreshCostume();
    refreshRows();
}

// Enables each row's button according to whether the model allows the whole multiple. The checks
// take an offset from the current level to the last step, so a multiple of 10 passes 9 and a
// multiple of 1 passes 0. Recording the fame first keeps LateUpdatePopup from calling this again
// until the fame moves.
void SuperheroUpgrade::refreshButtons()
{
    m_shownFame = Model::CommonStatus::Instance().Fame.Value();
    const std::int32_t offset = multiple - 1;
    const auto set = [](const UpgradeRow& row, bool can) { row.Button->SetEnable(can); };
    set(Weapon, model().CanUpgradeWeapon(offset));
    set(Armor, model().CanUpgradeArmor(offset));
    set(Shield, model().CanUpgradeShield(offset));
    set(Grade, model().CanUpgradeGrade(offset));
}

void SuperheroUpgrade::refreshCostume()
{
    m_shownCostume = captain().CurrentCostume();
    Anim.Stand(*AnimPosition, HeroFigures::Captain(m_shownCostume), {CaptainScale});
    std::string left;
    std::string right;
    for (int i = 0; i < Model::SuperHeroModel::CostumeCount; ++i) {
        // The first five costumes, 0 to 4, go to the left column and the rest to the right. The
        // newline goes in before an entry only when the column already has text, so neither column
        // ends with an empty line.
        std::string& side = i < 5 ? left : right;
        if (!side.empty()) {
            side += "\n";
        }
        side += model().CostumeEffectString(static_cast<CaptainCostume>(i));
    }
    HeroPopupKit::SetText(CostumeEffectsLeft, left);
    HeroPopupKit::SetText(CostumeEffectsRight, right);
}

// Shows the level one above the stored value, so a stored 0 reads "Lv 1". The effect line pairs
// the present damage with the damage after multiple levels, each with its boss bonus taken off
// because that bonus has its own line. The preview takes multiple but the price takes multiple -
// 1: at 10, the calls pass 10 and 9. The armor and shield rows follow the same pattern.
void SuperheroUpgrade::refreshWeapon()
{
    Model::SuperHero& hero = captain();
    HeroPopupKit::SetText(Weapon.Level, Format("Lv {0:#,###}", {hero.ATTLevel.Value() + 1}));
    HeroPopupKit::SetText(Weapon.Effect,
        txtDamage.Get({model().Damage(0)->Value() - model().CurDamageBossBonus(0),
            model().Damage(multiple)->Value() - model().CurDamageBossBonus(multiple)}));
    HeroPopupKit::SetText(Weapon.Price, txtUpgradePrice.Get(model().CurDamagePrice(multiple - 1)));
    // Slot 0 holds damage, 1 HP and 2 defence. LateUpdatePopup compares by the same indices, so
    // the order must match there.
    m_shownBossBonus[0] = hero.BossRewardBonusDamage.Value();
    HeroPopupKit::SetText(Weapon.BossBonus, txtBossBonus.Get({m_shownBossBonus[0], model().CurDamageBossBonus(0)}));
}

void SuperheroUpgrade::refreshArmor()
{
    Model::SuperHero& hero = captain();
    HeroPopupKit::SetText(Armor.Level, Format("Lv {0:#,###}", {hero.HPLevel.Value() + 1}));
    HeroPopupKit::SetText(Armor.Effect,
        txtHP.Get({model().CurHP(0) - model().CurHPBossBonus(0),
            model().CurHP(multiple) - model().CurHPBossBonus(multiple)}));
    HeroPopupKit::SetText(Armor.Price, txtUpgradePrice.Get(model().CurHPPrice(multiple - 1)));
    m_shownBossBonus[1] = hero.BossRewardBonusHP.Value();
    HeroPopupKit::SetText(Armor.BossBonus, txtBossBonus.Get({m_shownBossBonus[1], model().CurHPBossBonus(0)}));
}

void SuperheroUpgrade::refreshShield()
{
    Model::SuperHero& hero = captain();
    HeroPopupKit::SetText(Shield.Level, Format("Lv {0:#,###}", {hero.DEFLevel.Value() + 1}));
    HeroPopupKit::SetText(Shield.Effect,
        txtDefence.Get({model().CurDefence(0) - model().CurDefenceBossBonus(0),
            model().CurDefence(multiple) - model().CurDefenceBossBonus(multiple)}));
    HeroPopupKit::SetText(Shield.Price, txtUpgradePrice.Get(model().CurDefencePrice(multiple - 1)));
    m_shownBossBonus[2] = hero.BossRewardBonusDefence.Value();
    HeroPopupKit::SetText(Shield.BossBonus, txtBossBonus.Get({m_shownBossBonus[2], model().CurDefenceBossBonus(0)}));
}

// Unlike the other rows, the grade has a ceiling, and the test depends on the multiple. At a
// multiple of 1 the "Max" texts appear once the level reaches MaxGradeLevel; at 10 they appear
// from MaxGradeLevel - 9 on. In that state the effect lines show only the present bonus, with no
// preview.
void SuperheroUpgrade::refreshGrade()
{
    const std::int32_t level = captain().GradeLevel.Value();
    HeroPopupKit::SetText(Grade.Level, Format("Lv {0:#,###}", {level + 1}));
    const std::int64_t a = model().CurGradeBonus(0);
    const std::int64_t b = model().CurGradeBonus(multiple);
    if (level + multiple - 1 >= Model::SuperHeroModel::MaxGradeLevel) {
        HeroPopupKit::SetText(Grade.Price, "Max");
        HeroPopupKit::SetText(GradeEffect1, txtGradeEffect1Max.Get(a));
        HeroPopupKit::SetText(GradeEffect2, txtGradeEffect2Max.Get(a));
    } else {
        HeroPopupKit::SetText(Grade.Price, txtUpgradePrice.Get(model().CurGradePrice(multiple - 1)));
        HeroPopupKit::SetText(GradeEffect1, txtGradeEffect1.Get({a, b}));
        HeroPopupKit::SetText(GradeEffect2, txtGradeEffect2.Get({a, b}));
    }
}

void SuperheroUpgrade::refreshRows()
{
    refreshWeapon();
    refreshArmor();
    refreshShield();
    refreshGrade();
}

// Does nothing when no popup is registered, so callers need not check. The costume panel is left
// out; LateUpdatePopup keeps that current.
void SuperheroUpgrade::UpdateAll()
{
    if (m_instance != nullptr) {
        m_instance->refreshButtons();
        m_instance->refreshRows();
    }
}

void SuperheroUpgrade::MultipleButton()
{
    // Next steps on from the multiple passed in, and the new value changes every preview, price
    // and button state, hence the full update.
    multiple = Model::StoredMultiple::CaptainUpgrade().Next(multiple);
    HeroPopupKit::SetText(MultipleLabel, Model::TextManager::Instance().Get("MultipleUpgrade", multiple));
    UpdateAll();
}

// A refused upgrade returns before any effect, sound or redraw. On success only this row is
// redrawn, but all four buttons are checked again. Armor and shield work alike.
void SuperheroUpgrade::WeaponButton()
{
    if (!model().TryUpgradeWeapon(multiple)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Weapon.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshWeapon();
    refreshButtons();
}

void SuperheroUpgrade::ArmorButton()
{
    if (!model().TryUpgradeArmor(multiple)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Armor.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshArmor();
    refreshButtons();
}

void SuperheroUpgrade::ShieldButton()
{
    if (!model().TryUpgradeShield(multiple)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Shield.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshShield();
    refreshButtons();
}

// Plays the effect on the weapon and armor images as well as its own, and redraws all four rows
// where the other upgrades redraw just one.
void SuperheroUpgrade::GradeButton()
{
    if (!model().TryUpgradeGrade(multiple)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Weapon.Image);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Armor.Image);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, Grade.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 2);
    refreshButtons();
    refreshRows();
}

void SuperheroUpgrade::CostumePurchaseButton()
{
    // Opens the costume tab with no particular item. Nothing is returned from the shop; a purchase
    // is noticed by the polling in LateUpdatePopup.
    HeroShopLink->OpenShop(CostumeShopTab, IHeroShopLink::NoItem);
}

void SuperheroUpgrade::LateUpdatePopup()
{
    if (captain().CurrentCostume() != m_shownCostume) {
        refreshCostume();
    }
    // Reports true once per costume: the flag is set on the first sight of ownership, so the
    // matching row is redrawn a single time and not on every frame.
    const auto becameOwned = [this](bool& shown, CaptainCostume cos) {
        if (!shown && owns(cos)) {
            shown = true;
            return true;
        }
        return false;
    };
    if (becameOwned(m_ownedGOMGOMGOM, CaptainCostume::GOMGOMGOM)) {
        refreshArmor();
    }
    if (becameOwned(m_ownedRed, CaptainCostume::Red)) {
        refreshWeapon();
    }
    if (becameOwned(m_ownedPoor, CaptainCostume::Poor)) {
        refreshShield();
    }
    // Read after the ownership checks, so a row they have just redrawn has already stored its
    // current bonus and is not drawn twice.
    Model::SuperHero& hero = captain();
    if (hero.BossRewardBonusDamage.Value() != m_shownBossBonus[0]) {
        refreshWeapon();
    }
    if (hero.BossRewardBonusHP.Value() != m_shownBossBonus[1]) {
        refreshArmor();
    }
    if (hero.BossRewardBonusDefence.Value() != m_shownBossBonus[2]) {
        refreshShield();
    }
    // A fame change affects only the button states here, so the row texts are left alone.
    if (Model::CommonStatus::Instance().Fame.Value() != m_shownFame) {
        refreshButtons();
    }
}

void SuperheroUpgrade::ClosePopup()
{
    // A repeated close request stops here, so the base close runs once. Clearing the instance
    // afterwards makes UpdateAll skip this popup even if the object still exists.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    m_instance = nullptr;
}

void SuperheroUpgrade::OnDestroy()
{
    // The comparison protects a newer popup: if another one has registered itself since this one
    // closed, its pointer must survive this destruction.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
