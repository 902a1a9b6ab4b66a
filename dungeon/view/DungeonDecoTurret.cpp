/*
 * Runs the turrets' firing clocks in the physics step and turns each full interval into a hit on
 * the monster. Purchased decides which turrets take part and shows or hides their sprites, Step
 * advances the clocks of those turrets only, and fire works out the damage from the captain's
 * current stats. Start has to load the intervals before the first step, because Step compares
 * every clock with them.
 */
#include "dungeon/view/DungeonDecoTurret.h"

#include <cmath>

#include "data/CommonHeader.h"
#include "dungeon/BattleModel.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "heroes/CheckedMath.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

constexpr std::array<Model::EffectType, DungeonDecoTurret::Count> ShotEffects{
    Model::EffectType::Turret1, Model::EffectType::Turret2, Model::EffectType::Turret3};

} // namespace

void DungeonDecoTurret::Start()
{
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    Durations = {header.DungenDecoTurret1Timing.Value(), header.DungenDecoTurret2Timing.Value(),
        header.DungenDecoTurret3Timing.Value()};
    // With a 4 s interval, clocks starting at -1, -0.5 and 0 reach it after 5, 4.5 and 4 seconds,
    // so the last turret shoots first.
    m_timings = FirstTimings;
    // Registers the view, then reads every turret's placement.
    DungeonDecoItem::Start();
    // The base class was constructed for turret 0 alone, so this loop begins at 1 and reads the
    // placement of the other two.
    for (std::size_t i = 1; i < Count; ++i) {
        Purchased(itemOf(i));
    }
}

void DungeonDecoTurret::Purchased(Items item)
{
    // An item below Turret1 gives a negative difference, which wraps to a huge unsigned value, so
    // the single comparison below rejects items on both sides of the range.
    const auto turret = static_cast<std::size_t>(static_cast<int>(item) - static_cast<int>(Items::Turret1));
    if (turret >= Count) {
        return;
    }
    m_bActives[turret] = Model::DungeonDecoStatus::Instance().IsPlaced(item);
    Turrets[turret]->Owner().SetActive(m_bActives[turret]);
    m_bActive = m_bActives[0] || m_bActives[1] || m_bActives[2];
}

void DungeonDecoTurret::FixedUpdate()
{
    Step(Engine::Time::DeltaTime());
}

void DungeonDecoTurret::Step(float seconds)
{
    if (!InTown()) {
        return;
    }
    for (std::size_t i = 0; i < Count; ++i) {
        if (!m_bActives[i]) {
            continue;
        }
        m_timings[i] += seconds;
        if (m_timings[i] >= Durations[i]) {
            // Keeps the overshoot so that the rhythm does not drift: a clock at 4.01 with an
            // interval of 4 goes on from 0.01. A step longer than two intervals still gives one
            // shot.
            m_timings[i] = std::fmod(m_timings[i], Durations[i]);
            fire(i);
        }
    }
}

void DungeonDecoTurret::fire(std::size_t turret)
{
    // The clock has already wrapped by now, so a shot that finds no captain is dropped, not
    // postponed.
    const std::optional<Model::CaptainStats> captain = Model::BattleModel::Instance().CaptainState();
    if (!captain) {
        return;
    }
    const std::int32_t percent = Model::DungeonDecorationModel::Instance().GetEffect(itemOf(turret));
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Turret);
    }
    // The effect is a percentage: 50 with a captain's damage of 300 gives 150.
    const double damage = static_cast<double>(percent) / 100.0 * static_cast<double>(captain->Damage);
    Model::BattleModel::Instance().AttackMonster(
        Model::CheckedMath::Truncate(damage), Model::BattleModel::NoClass, false);
    EffectManager::MakeEffect(ShotEffects[turret], 0, 0, 0, &Turrets[turret]->GetTransform());
}

std::int64_t DungeonDecoTurret::TotalDamagePerSeconds() const
{
    const std::optional<Model::CaptainStats> captain = Model::BattleModel::Instance().CaptainState();
    if (!captain) {
        return 0;
    }
    double sum = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        // A zero interval would divide by zero. Fractions are summed before the one conversion:
        // damage 10 over three 4 s turrets adds up to 7.5 first.
        if (m_bActives[i] && Durations[i] > 0) {
            sum += static_cast<double>(captain->Damage) / Durations[i];
        }
    }
    return Model::CheckedMath::Truncate(sum);
}

} // namespace View
