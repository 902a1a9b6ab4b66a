#pragma once

#include <cstdint>

#include "raid/state/SuperHeroStateWorldRaidBase.h"

namespace View {

// The raid captain swinging at the dragon on its own timer; the blow lands, critical or not, when the swing ends.
class SuperHeroStateWorldRaidFighting final : public SuperHeroStateWorldRaidBase {
public:
    explicit SuperHeroStateWorldRaidFighting(SuperHeroState& previous);

    void Update() override;
    void State_Complete() override;
    // Time is up: no more swings.
    void FinishBattle() { m_finishBattle = true; }

    bool IsFinished() const { return m_finishBattle; }
    std::int64_t CurrentDamage() const { return m_curDamage; }

protected:
    void Initialize() override;

private:
    void Attack();

    bool m_bAttackAnimating = false;
    bool m_bWaiting = true;
    bool m_bStop = false;
    float AttackTiming = 0;
    bool m_finishBattle = false;
    std::int64_t m_curDamage = 0;
};

} // namespace View
