/*
 * Runs the captain's swings as a cycle of waiting, swinging and landing the blow. Update counts
 * the time between swings and calls Attack, which starts the animation; State_Complete settles the
 * hit when that animation ends. A dead target, a miss or a false result from AttackTarget leads
 * back to the finding state.
 */
#include "tower/state/SuperHeroStateBattleTowerFighting.h"

#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Time.h"
#include "heroes/CheckedMath.h"
#include "platform/random/Random.h"
#include "shell/sound/SoundManager.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/SuperHeroStateBattleTowerFindingTarget.h"

namespace View {

SuperHeroStateBattleTowerFighting::SuperHeroStateBattleTowerFighting(const SuperHeroStateBattleTowerBase& previous)
    : SuperHeroStateBattleTowerBase(previous)
{
}

void SuperHeroStateBattleTowerFighting::Initialize()
{
    SuperHeroState::Initialize();
    captain().SetAnimation("waiting", true);
    m_bAttackAnimating = false;
    // The count rises only on a landed blow, so until one lands each new fighting state opens with
    // a swing at once.
    m_bWaiting = m_attackCount == 0;
}

void SuperHeroStateBattleTowerFighting::Update()
{
    if (!stepBase()) {
        return;
    }
    if (!targetAlive()) {
        attachNext(std::make_unique<SuperHeroStateBattleTowerFindingTarget>(*this));
        return;
    }
    // The facing was copied from the previous state as a value; it is applied to the figure once,
    // at the first working step.
    if (!directionSet) {
        directionSet = true;
        face(m_isRightDirection);
    }
    if (m_bWaiting) {
        m_bWaiting = false;
        AttackTiming = 0;
        Attack();
        return;
    }
    if (!m_bAttackAnimating) {
        // The timer stands still during a swing. Subtracting the interval keeps the remainder: at
        // an interval of 1.5 s, 1.6 s triggers a swing and leaves 0.1 s for the next.
        AttackTiming += Engine::Time::DeltaTime();
        if (AttackTiming >= AttackSpeed()) {
            AttackTiming -= AttackSpeed();
            Attack();
        }
    }
}

void SuperHeroStateBattleTowerFighting::Attack()
{
    setDirection();
    m_bAttackAnimating = true;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::SwordAttack1, 0.2f, false);
    }
    captain().SetAnimation(Platform::Random::Instance().Range(0, 100) < 50 ? "attack1" : "attack2", false);
}

void SuperHeroStateBattleTowerFighting::State_Complete()
{
    // The looping waiting animation can complete too; without the flag its end would count as a
    // blow.
    if (!m_bAttackAnimating || HP() <= 0) {
        return;
    }
    // Passing this check also means m_Target is not null, which the dereference in AttackTarget
    // below needs.
    if (!TargetIsClose()) {
        if (auto* target = dynamic_cast<HeroObject*>(m_Target)) {
            target->Evade();
        }
        attachNext(std::make_unique<SuperHeroStateBattleTowerFindingTarget>(*this));
        return;
    }
    m_bAttackAnimating = false;
    captain().SetAnimation("waiting", true);
    std::int64_t damage = Damage();
    if (Critical()) {
        // The product is cut to a whole number: 101 at a factor of 1.5 gives 151.5 and deals 151.
        damage = Model::CheckedMath::Truncate(static_cast<double>(damage) * CriticalDamage());
        captain().Critical();
    }
    ++m_attackCount;
    if (!model().AttackTarget(*m_Target, damage)) {
        attachNext(std::make_unique<SuperHeroStateBattleTowerFindingTarget>(*this));
    }
}

} // namespace View
