/*
 * Holds what the captain's tower states share: the target, range, stun, facing and attack timer.
 * Each switch builds a new state from the previous one through CopyStat, and attachNext gives it
 * to the captain object. Derived Update methods call stepBase first and stop when it returns
 * false.
 */
#include "tower/state/SuperHeroStateBattleTowerBase.h"

#include <algorithm>

#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "heroes/SuperHeroModel.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/TowerFighter.h"

namespace View {

SuperHeroStateBattleTowerBase::SuperHeroStateBattleTowerBase()
    : SuperHeroState(TowerState)
{
    ApplyStat();
    AttackDistance = Model::SuperHeroModel::Instance().getData().AttackRange.Value();
}

SuperHeroStateBattleTowerBase::SuperHeroStateBattleTowerBase(const SuperHeroStateBattleTowerBase& previous)
    : SuperHeroState(TowerState, previous)
{
    CopyStat(previous);
}

Model::BattleTowerModel& SuperHeroStateBattleTowerBase::model() const
{
    return Model::BattleTowerModel::Instance();
}

// IsWaiting is not carried over, so a follow-up state starts with it false. A new field that must
// outlive a switch has to be added here.
void SuperHeroStateBattleTowerBase::CopyStat(const SuperHeroStateBattleTowerBase& src)
{
    Setup(src.m_parent, src.Controller);
    m_Target = src.m_Target;
    AttackDistance = src.AttackDistance;
    m_fStunSeconds = src.m_fStunSeconds;
    m_isRightDirection = src.m_isRightDirection;
    seeRightSide = src.seeRightSide;
    m_attackCount = src.m_attackCount;
    AttackTiming = src.AttackTiming;
    // The new state runs its Initialize at its first step.
    Initializer();
}

bool SuperHeroStateBattleTowerBase::UnderAttack(std::int64_t damage)
{
    const bool alive = SuperHeroState::UnderAttack(damage);
    if (!alive) {
        model().CaptainDied();
        // Its one life is over: it leaves the arena as a fallen hero does.
        captain().Show(false);
    }
    return alive;
}

// The step in which a stun runs out is still lost: with 0.05 s left and a 0.1 s step the timer is
// clamped to 0 and false is returned, so the captain acts on the next step.
bool SuperHeroStateBattleTowerBase::stepBase()
{
    if (HP() <= 0) {
        return false;
    }
    HeroStateBase::Update();
    if (m_fStunSeconds > 0) {
        m_fStunSeconds = std::max(0.0f, m_fStunSeconds - Engine::Time::DeltaTime());
        return false;
    }
    return true;
}

bool SuperHeroStateBattleTowerBase::targetAlive() const
{
    return m_Target != nullptr && TowerFighter::IsAlive(*m_Target);
}

// An AttackDistance of 1 reaches 30 units, and each further point adds AttackDistantFactor. A
// distance equal to the reach counts as close. True also guarantees a non-null, living target,
// which callers rely on.
bool SuperHeroStateBattleTowerBase::TargetIsClose() const
{
    if (!targetAlive() || m_parent == nullptr) {
        return false;
    }
    return TowerFighter::Distance(*m_parent, *m_Target)
        <= static_cast<float>(Model::BattleTowerModel::AttackDistantFactor * (AttackDistance - 1) + 30);
}

// Overwrites the old target even when nothing is found, so callers must check for null.
void SuperHeroStateBattleTowerBase::findTarget()
{
    m_Target = m_parent != nullptr ? model().FindTarget(*m_parent, false, Model::BattleTowerModel::CaptainPositionLine)
                                   : nullptr;
}

void SuperHeroStateBattleTowerBase::setDirection()
{
    if (m_Target == nullptr || m_parent == nullptr) {
        return;
    }
    const float dx = m_Target->GetTransform().LocalPosition().x - m_parent->GetTransform().LocalPosition().x;
    // With both at the same x there is no side to turn to, so the last facing stays.
    if (dx != 0) {
        m_isRightDirection = dx > 0;
    }
    face(m_isRightDirection);
}

void SuperHeroStateBattleTowerBase::attachNext(std::unique_ptr<SuperHeroStateBattleTowerBase> next)
{
    captain().ChangeState(std::move(next));
}

} // namespace View
