#include "heroes/popup/SuperheroUpgrade.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/SuperHero.h"
#include "data/SuperHeroStatus.h"
#include "data/text/TextManager.h"
#include "data/view/Translator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "heroes/StoredMultiple.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/popup/HeroFigures.h"
#include "heroes/popup/HeroPopupHooks.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Model::CaptainCostume;
using Type = PopupEnums::PopupType;

constexpr int Width = 1240;
constexpr int Height = 660;
constexpr float CaptainColumn = -410;
constexpr float CaptainFeet = -8;
constexpr float CaptainScale = 1.05f;
constexpr float RowsLeft = -170;
constexpr float RowTop = 178;
constexpr float RowStep = 128;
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

UI::Label& leftText(Engine::GameObject& parent, const std::string& name, int size, const UI::Colour& colour, float left,
    float y, int width)
{
    return HeroPopupKit::AddText(parent, name, size, colour, left + width / 2.0f, y, width, UI::Label::Alignment::Left);
}

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "CaptainUpgradeTitle");
    auto& popup = root.AddComponent<SuperheroUpgrade>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    auto& multiple = AddButton(body, "MultipleButton", BlueButton, -Width / 2.0f + 150, Height / 2.0f - 44, 220, 60,
        [&popup] { popup.MultipleButton(); });
    CaptionOf(multiple).Owner().SetName("MultipleLabel");

    AddSprite(body, "PortraitPanel", "ui_portrait_panel", CaptainColumn, 104, 260, 260, 2);
    // The captain's feet, near the panel's floor.
    PopupPrefabs::Child(body, "AnimPosition", {CaptainColumn, CaptainFeet, 0});
    AddSprite(body, "Bubble", "ui_speech_bubble", CaptainColumn, -62, 360, 96, 3);
    AddText(body, "CaptainMessage", 20, Ink, CaptainColumn, -68, 330, UI::Label::Alignment::Center, true);
    AddKeyText(body, "CostumeEffectsTitle", "CaptainCostumeEffects", 22, Muted, CaptainColumn, -124, 340);
    // The two lists grow downwards from under their title; the right one reaches to the rows, so that its
    // longest effect keeps to one line above the costume button.
    const struct {
        const char* name;
        float left;
        int width;
    } lists[] = {{"CostumeEffectsLeft", CaptainColumn - 186, 186}, {"CostumeEffectsRight", CaptainColumn + 2, 216}};
    for (const auto& [name, left, width] : lists) {
        UI::Label& list = leftText(body, name, 17, Ink, left, -142, width);
        list.SetOverflow(UI::Label::Overflow::ResizeHeight);
        list.SetPivot({0.5f, 1.0f});
    }
    auto& costumes = AddButton(body, "CostumePurchaseButton", GreenButton, CaptainColumn, -302, 230, 54,
        [&popup] { popup.CostumePurchaseButton(); });
    CaptionOf(costumes).Owner().AddComponent<View::Translator>().TextKey = "CaptainCostumeButton";

    struct RowPlan {
        const char* stem;
        const char* icon;
        const char* titleKey;
        void (SuperheroUpgrade::*press)();
    };
    const RowPlan rows[] = {{"Weapon", "ui_heroupgrade_weapon", "CaptainRowWeapon", &SuperheroUpgrade::WeaponButton},
        {"Armor", "ui_heroupgrade_armor", "CaptainRowArmor", &SuperheroUpgrade::ArmorButton},
        {"Shield", "ui_heroupgrade_shield", "CaptainRowShield", &SuperheroUpgrade::ShieldButton},
        {"Grade", "ui_heroupgrade_unique", "CaptainRowGrade", &SuperheroUpgrade::GradeButton}};
    float y = RowTop;
    for (const RowPlan& row : rows) {
        const std::string stem = row.stem;
        AddSprite(body, stem + "RowBack", "ui_upgrade_row", 225, y, 800, 118, 2);
        AddSprite(body, stem + "Slot", "ui_item_slot", RowsLeft + 55, y, 96, 96, 3);
        AddSprite(body, stem + "Image", row.icon, RowsLeft + 55, y, 80, 80, 4);
        UI::Label& title = leftText(body, stem + "Title", 26, Ink, RowsLeft + 118, y + 32, 140);
        title.Owner().AddComponent<View::Translator>().TextKey = row.titleKey;
        leftText(body, stem + "Level", 26, Ink, RowsLeft + 260, y + 32, 160);
        leftText(body, stem + "Effect", 22, Ink, RowsLeft + 118, y - 2, 430);
        leftText(body, stem + "BossBonus", 20, Muted, RowsLeft + 118, y - 34, 430);
        auto press = row.press;
        AddButton(
            body, stem + "Button", GreenButton, 515, y, 200, 76, [&popup, press] { (popup.*press)(); }, FameIcon);
        y -= RowStep;
    }
}

UI::Label* label(Engine::GameObject& root, const std::string& name)
{
    return PopupPrefabs::FindLabel(root, name);
}

} // namespace

void SuperheroUpgrade::RegisterTemplate()
{
    HeroPopupKit::RegisterTemplate(Type::SuperheroUpgradePopup, build);
}

SuperheroUpgrade* SuperheroUpgrade::Open()
{
    return HeroPopupKit::Create<SuperheroUpgrade>(Type::SuperheroUpgradePopup);
}

void SuperheroUpgrade::InitializePopup()
{
    StandardSetup();
    Engine::GameObject& root = Owner();
    AnimPosition = PopupPrefabs::FindChild(root, "AnimPosition");
    for (auto [stem, row] : {std::pair{"Weapon", &Weapon}, std::pair{"Armor", &Armor}, std::pair{"Shield", &Shield},
             std::pair{"Grade", &Grade}}) {
        const std::string name = stem;
        row->Level = label(root, name + "Level");
        row->Effect = label(root, name + "Effect");
        row->BossBonus = label(root, name + "BossBonus");
        row->Button = PopupPrefabs::FindChild(root, name + "Button")->GetComponent<QMViewController::QMButton>();
        row->Price = &HeroPopupKit::CaptionOf(*row->Button);
        row->Image = PopupPrefabs::FindChild(root, name + "Image");
    }
    // The grade row's two effect lines are the effect and the line below it.
    GradeEffect1 = Grade.Effect;
    GradeEffect2 = Grade.BossBonus;
    GradeEffect2->SetColour(HeroPopupKit::Ink);
    CostumeEffectsLeft = label(root, "CostumeEffectsLeft");
    CostumeEffectsRight = label(root, "CostumeEffectsRight");
    CaptainMessage = label(root, "CaptainMessage");
    MultipleLabel = label(root, "MultipleLabel");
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
    multiple = Model::StoredMultiple::CaptainUpgrade().Read();
    HeroPopupKit::SetText(MultipleLabel, Model::TextManager::Instance().Get("MultipleUpgrade", multiple));
    refreshButtons();
    refreshCostume();
    refreshRows();
}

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
        std::string& side = i < 5 ? left : right;
        if (!side.empty()) {
            side += "\n";
        }
        side += model().CostumeEffectString(static_cast<CaptainCostume>(i));
    }
    HeroPopupKit::SetText(CostumeEffectsLeft, left);
    HeroPopupKit::SetText(CostumeEffectsRight, right);
}

void SuperheroUpgrade::refreshWeapon()
{
    Model::SuperHero& hero = captain();
    HeroPopupKit::SetText(Weapon.Level, Format("Lv {0:#,###}", {hero.ATTLevel.Value() + 1}));
    HeroPopupKit::SetText(Weapon.Effect,
        txtDamage.Get({model().Damage(0)->Value() - model().CurDamageBossBonus(0),
            model().Damage(multiple)->Value() - model().CurDamageBossBonus(multiple)}));
    HeroPopupKit::SetText(Weapon.Price, txtUpgradePrice.Get(model().CurDamagePrice(multiple - 1)));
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

void SuperheroUpgrade::UpdateAll()
{
    if (m_instance != nullptr) {
        m_instance->refreshButtons();
        m_instance->refreshRows();
    }
}

void SuperheroUpgrade::MultipleButton()
{
    multiple = Model::StoredMultiple::CaptainUpgrade().Next(multiple);
    HeroPopupKit::SetText(MultipleLabel, Model::TextManager::Instance().Get("MultipleUpgrade", multiple));
    UpdateAll();
}

void SuperheroUpgrade::WeaponButton()
{
    if (!model().TryUpgradeWeapon(multiple)) {
        return;
    }
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Weapon.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshWeapon();
    refreshButtons();
}

void SuperheroUpgrade::ArmorButton()
{
    if (!model().TryUpgradeArmor(multiple)) {
        return;
    }
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Armor.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshArmor();
    refreshButtons();
}

void SuperheroUpgrade::ShieldButton()
{
    if (!model().TryUpgradeShield(multiple)) {
        return;
    }
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Shield.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    refreshShield();
    refreshButtons();
}

void SuperheroUpgrade::GradeButton()
{
    if (!model().TryUpgradeGrade(multiple)) {
        return;
    }
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Weapon.Image);
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Armor.Image);
    HeroPopupHooks::Effect(HeroPopupHooks::EffectUpgrade, Grade.Image);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 2);
    refreshButtons();
    refreshRows();
}

void SuperheroUpgrade::CostumePurchaseButton()
{
    HeroPopupHooks::Shop(CostumeShopTab);
}

void SuperheroUpgrade::LateUpdatePopup()
{
    if (captain().CurrentCostume() != m_shownCostume) {
        refreshCostume();
    }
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
    if (Model::CommonStatus::Instance().Fame.Value() != m_shownFame) {
        refreshButtons();
    }
}

void SuperheroUpgrade::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    m_instance = nullptr;
}

void SuperheroUpgrade::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
