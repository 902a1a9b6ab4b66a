#pragma once

#include "raid/state/HeroStateWorldRaidBase.h"

namespace View {

// A raid hero attacking the dragon on its attack interval until the fight ends; no range check, no target search.
// Each hit lands at its class's hit moment, by a shot or (the Thief) at once, and goes to the raid model as score.
class HeroStateWorldRaidFighting final : public HeroStateWorldRaidBase {
public:
    static constexpr float BurstSpeed = 3;
    static constexpr float SkillFlightSeconds = 1.5f;
    static constexpr std::int64_t DragonSlayerNumerator = 25;
    static constexpr std::int64_t DragonSlayerDenominator = 10;

    void Update() override;
    void State_Complete() override;
    std::int64_t AttackDamage() override;

    bool IsAttacking() const { return m_bAttacking; }
    bool IsBursting() const { return m_bFastAttacking; }
    float AttackTime() const { return m_attackTime; }

protected:
    void Initialize() override;

private:
    void Attack();
    void doRangeAttack(std::int64_t damage);
    void doMiliAttack(std::int64_t damage);
    void TrySkill();
    void finishBurst();

    bool m_bAttacking = false;
    bool m_bFastAttacking = false;
    float m_attackTime = 0;
    float m_effectTiming = 0;
    std::int32_t m_iFastAttackRemainCount = 0;
};

} // namespace View
