#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/view/SuperHeroState.h"

namespace Model {
class BattleTowerModel;
}

namespace View {

// The captain in the tower: its target among the enemies, its range, its attack count and the attack timer it
// carries from state to state. It has one life.
class SuperHeroStateBattleTowerBase : public SuperHeroState {
public:
    static constexpr std::int32_t TowerState = 0;

    // The captain's own hit rule; its death clears the model's captain flag.
    bool UnderAttack(std::int64_t damage) override;
    bool TargetIsClose() const;
    void CopyStat(const SuperHeroStateBattleTowerBase& src);

    HeroObjectBase* Target() const { return m_Target; }
    std::int32_t AttackCount() const { return m_attackCount; }
    float StunSeconds() const { return m_fStunSeconds; }
    std::int32_t AttackDistance = 1;
    // Set while the arena counts down.
    bool IsWaiting = false;
    float AttackTiming = 0;

protected:
    SuperHeroStateBattleTowerBase();
    explicit SuperHeroStateBattleTowerBase(const SuperHeroStateBattleTowerBase& previous);

    // Hands the captain to the state made from this one; this state lives on until its step returns.
    void attachNext(std::unique_ptr<SuperHeroStateBattleTowerBase> next);
    // The base step: false while stunned and once the captain has fallen, when nothing else runs.
    bool stepBase();
    void findTarget();
    void setDirection();
    bool targetAlive() const;
    Model::BattleTowerModel& model() const;

    HeroObjectBase* m_Target = nullptr;
    bool m_isRightDirection = true;
    float m_fStunSeconds = 0;
    std::int32_t m_attackCount = 0;
};

} // namespace View
