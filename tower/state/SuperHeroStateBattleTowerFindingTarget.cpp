/*
 * Holds the captain still during the countdown, then runs it to its target and passes it to the
 * fighting state. The first state is built by the default constructor; later ones are built from a
 * fighting state and keep its attack timer.
 */
#include "tower/state/SuperHeroStateBattleTowerFindingTarget.h"

#include "dungeon/view/SuperHeroObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tower/state/SuperHeroStateBattleTowerFighting.h"

namespace View {

SuperHeroStateBattleTowerFindingTarget::SuperHeroStateBattleTowerFindingTarget() = default;

SuperHeroStateBattleTowerFindingTarget::SuperHeroStateBattleTowerFindingTarget(
    const SuperHeroStateBattleTowerBase& previous)
    : SuperHeroStateBattleTowerBase(previous)
    , m_shown(true)
{
}

void SuperHeroStateBattleTowerFindingTarget::Initialize()
{
    SuperHeroState::Initialize();
    findTarget();
    if (m_Target != nullptr) {
        m_movingPoints = {m_Target->GetTransform().LocalPosition()};
        captain().SetAnimation("run", true);
    }
}

void SuperHeroStateBattleTowerFindingTarget::Update()
{
    // The captain object hides its figure at its first late step, which runs this first state's first step: the
    // tower's captain stands on show from the start.
    if (!m_shown) {
        // This has to come before the waiting check, or the captain would stay hidden for the
        // whole countdown.
        m_shown = true;
        captain().Show(true);
    }
    if (IsWaiting) {
        return;
    }
    if (!stepBase()) {
        return;
    }
    // Running time counts toward the next swing, so after a long run the captain can strike early.
    // The timer is cleared instead if no blow has landed yet.
    AttackTiming += Engine::Time::DeltaTime();
    if (TargetIsClose()) {
        attachNext(std::make_unique<SuperHeroStateBattleTowerFighting>(*this));
        return;
    }
    if (!targetAlive()) {
        findTarget();
    }
    if (m_Target == nullptr) {
        return;
    }
    m_movingPoints = {m_Target->GetTransform().LocalPosition()};
    if (!Moving(Engine::Time::DeltaTime(), MovingSpeed())) {
        attachNext(std::make_unique<SuperHeroStateBattleTowerFighting>(*this));
    }
}

} // namespace View
