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
    if (IsWaiting) {
        // The captain object hides its figure at its first late step; the tower's captain stands on show.
        if (!m_shown) {
            m_shown = true;
            captain().Show(true);
        }
        return;
    }
    HeroStateBase::Update();
    if (m_fStunSeconds > 0) {
        m_fStunSeconds = std::max(0.0f, m_fStunSeconds - Engine::Time::DeltaTime());
        return;
    }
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
