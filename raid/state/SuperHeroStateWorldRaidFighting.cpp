/*
 * Runs the captain's swings during the fight. Update starts a swing, the animation's end reaches
 * State_Complete, and only there is the damage handed to the battle model. m_bAttackAnimating
 * links the two: it holds the timer still during a swing and lets each swing land one blow.
 * FinishBattle stops new swings but not the blow of one already under way.
 */
#include "raid/state/SuperHeroStateWorldRaidFighting.h"

#include "engine/Time.h"
#include "heroes/CheckedMath.h"
#include "heroes/SuperHeroModel.h"
#include "platform/random/Random.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

constexpr float SwordVolume = 0.2f;

} // namespace

SuperHeroStateWorldRaidFighting::SuperHeroStateWorldRaidFighting(SuperHeroState& previous)
    : SuperHeroStateWorldRaidBase(previous)
{
}

void SuperHeroStateWorldRaidFighting::Initialize()
{
    SuperHeroState::Initialize();
    captain().SetAnimation("waiting", true);
    m_bWaiting = true;
    AttackTiming = 0;
    m_bStop = false;
    m_finishBattle = false;
    m_bAttackAnimating = false;
    // Damage is fixed here for the whole state; a buff that changes later does not alter it.
    m_curDamage = Model::CheckedMath::Truncate(
        static_cast<double>(Damage()) * static_cast<double>(Model::SuperHeroModel::Instance().DamageBuff()));
}

void SuperHeroStateWorldRaidFighting::Update()
{
    SuperHeroState::Update();
    if (m_finishBattle) {
        return;
    }
    if (m_bWaiting) {
        // The first swing comes on the first update, without waiting for the attack interval.
        m_bWaiting = false;
        Attack();
        return;
    }
    if (m_bAttackAnimating || m_bStop) {
        return;
    }
    AttackTiming += Engine::Time::DeltaTime();
    if (AttackTiming >= AttackSpeed()) {
        // Subtracting keeps the overshoot: with an interval of 1.0 and a timer at 1.03, the next
        // wait starts at 0.03.
        AttackTiming -= AttackSpeed();
        Attack();
    }
}

void SuperHeroStateWorldRaidFighting::Attack()
{
    m_bAttackAnimating = true;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::SwordAttack1, SwordVolume, false);
    }
    const bool first = Platform::Random::Instance().Range(0, 100) < 50;
    captain().SetAnimation(first ? "attack1" : "attack2", false);
}

void SuperHeroStateWorldRaidFighting::State_Complete()
{
    // An animation that ends with no swing pending, such as the waiting loop, must not deal
    // damage.
    if (!m_bAttackAnimating) {
        return;
    }
    m_bAttackAnimating = false;
    SuperHeroObject& owner = captain();
    owner.SetAnimation("waiting", true);
    Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    if (Critical()) {
        owner.Critical();
        battle.AttackTargetForCaptain(
            Model::CheckedMath::Truncate(static_cast<double>(m_curDamage) * CriticalDamage()), true);
    } else {
        battle.AttackTargetForCaptain(m_curDamage, false);
    }
}

} // namespace View
