/*
 * Works out the field's damage per second and writes it to one label, or to two while the captain
 * is in the field. LateUpdate polls the inputs through readInputs and calls UpdateIndicator when
 * one differs, while the end of a fight and a translation call UpdateIndicator directly. A draw
 * takes its choice of layout from the captainInField value that readInputs stored, but asks the
 * battle model afresh for the numbers.
 */
#include "dungeon/view/CaptainEffectIndicator.h"

#include "data/BuffStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/DungeonDecoTurret.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "heroes/CheckedMath.h"
#include "heroes/SuperHeroModel.h"

namespace View {
namespace {

Engine::WeakRef<CaptainEffectIndicator> s_instance;

} // namespace

void CaptainEffectIndicator::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<CaptainEffectIndicator>(); });
}

void CaptainEffectIndicator::Awake()
{
    using UI::Layout::Bind;
    PanelImage = &Bind<UI::Sprite>(*this, "PanelImage");
    DamageOnly = &Bind<UI::Label>(*this, "DamageOnly");
    DamageWithBuff = &Bind<UI::Label>(*this, "DamageWithBuff");
    BuffDamage = &Bind<UI::Label>(*this, "BuffDamage");
}

CaptainEffectIndicator* CaptainEffectIndicator::Instance()
{
    return s_instance.Get();
}

void CaptainEffectIndicator::Start()
{
    s_instance = Engine::WeakRef<CaptainEffectIndicator>(this);
    // The result is dropped because a draw follows anyway; the call is needed so that
    // captainInField is right for that first draw.
    readInputs();
    Model::TextManager::Instance().AddTranslator(TranslatorId, *this);
    m_fightEnded = Model::BattleModel::Instance().FightEnded.Connect([this] { UpdateIndicator(); });
    UpdateIndicator();
}

void CaptainEffectIndicator::OnDestroy()
{
    Model::TextManager::Instance().RemoveTranslator(TranslatorId);
    // An indicator that started later may already have taken the handle, and must keep it.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

bool CaptainEffectIndicator::readInputs()
{
    const Model::BattleModel& battle = Model::BattleModel::Instance();
    const bool buff = Model::BuffStatus::Instance().HasBuff(Model::BuffStatus::Type::HERO_DAMAGE_2x);
    const bool inField = battle.CaptainInField();
    const std::int32_t marker = battle.HeroStateMarker();
    // Compared before the three assignments below overwrite the old values, so a change is
    // reported once.
    const bool changed = buff != damageBuff || inField != captainInField || marker != heroStateMarker;
    damageBuff = buff;
    captainInField = inField;
    heroStateMarker = marker;
    return changed;
}

void CaptainEffectIndicator::LateUpdate()
{
    m_refreshTiming += Engine::Time::DeltaTime();
    if (m_refreshTiming <= RefreshSeconds) {
        return;
    }
    // Subtracting keeps the overshoot: 0.13 s leaves 0.03 s. After a long frame of 0.35 s, 0.25 s
    // is left and the next frames each poll until it is used up.
    m_refreshTiming -= RefreshSeconds;
    if (readInputs()) {
        UpdateIndicator();
    }
}

void CaptainEffectIndicator::UpdateIndicator()
{
    PanelImage->SetSpriteName(captainInField ? "ui_play_7" : "ui_play_6");
    PanelImage->MakePixelPerfect();
    std::int64_t rate = Model::BattleModel::Instance().TotalDamagePerSecondWithoutCaptain();
    if (const DungeonDecoTurret* turret = DungeonDecoTurret::Instance()) {
        rate = Model::CheckedMath::Add(rate, turret->TotalDamagePerSeconds());
    }
    if (!captainInField) {
        dmgPerSecond = rate;
        DamageWithBuff->Owner().SetActive(false);
        BuffDamage->Owner().SetActive(false);
        DamageOnly->Owner().SetActive(true);
        DamageOnly->SetText(dmgWithoutCaptain.Get(rate));
        return;
    }
    const std::optional<Model::CaptainStats> captain = Model::BattleModel::Instance().CaptainState();
    // Without a captain state the labels and both stored numbers stay as they were; only the panel
    // picture has changed by now.
    if (!captain) {
        return;
    }
    // DamageBuff is a multiplier, so taking 1 off leaves the extra part: a buff of 1.5 on a rate
    // of 1000 gives 500.
    captainEffect = Model::CheckedMath::Truncate(
        (static_cast<double>(Model::SuperHeroModel::Instance().DamageBuff()) - 1.0) * static_cast<double>(rate));
    // AttackSpeed divides, so it acts as the time between hits: 300 damage at 1.5 gives 200. Zero
    // or less counts as no damage of his own and avoids the division.
    const std::int64_t own = captain->AttackSpeed > 0
        ? Model::CheckedMath::Truncate(static_cast<double>(captain->Damage) / captain->AttackSpeed)
        : 0;
    // With the numbers above, 1000 + 500 + 200 = 1700 is the total, while BuffDamage shows the 500
    // alone.
    dmgPerSecond = Model::CheckedMath::Add(Model::CheckedMath::Add(rate, captainEffect), own);
    DamageOnly->Owner().SetActive(false);
    DamageWithBuff->Owner().SetActive(true);
    BuffDamage->Owner().SetActive(true);
    DamageWithBuff->SetText(dmgWithoutCaptain.Get(dmgPerSecond));
    BuffDamage->SetText(dmgWithCaptain.Get(captainEffect));
}

} // namespace View
