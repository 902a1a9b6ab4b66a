#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "tower/state/HeroStateBattleTowerBase.h"

namespace View {

// The hero attacks its target on its own timer; the hit comes at the class's timing, and is lost (the target
// evades) when the target has walked out of range meanwhile. Some classes fire bursts of quick hits.
class HeroStateBattleTowerFighting final : public HeroStateBattleTowerBase {
public:
    static constexpr std::int32_t GunnerBurst = 5;
    static constexpr std::int32_t ArtilleryBurst = 3;
    static constexpr float BurstSpeed = 3;

    static std::unique_ptr<HeroStateBattleTowerFighting> Get(const HeroStateBattleTowerBase& previous);
    explicit HeroStateBattleTowerFighting(const HeroStateBattleTowerBase& previous);

    void Update() override;
    void State_Complete() override;
    HeroState* Clone() override;

    bool IsAttacking() const { return m_bAttacking; }
    bool IsFastAttacking() const { return m_bFastAttacking; }
    std::int32_t FastAttackRemainCount() const { return m_iFastAttackRemainCount; }
    // A hit of this hero brought its target down: it looks for the next.
    void TargetDown();

protected:
    void Initialize() override;

private:
    void Attack();
    // The first-attack skill of a fighter that has not attacked yet.
    void TrySkill();
    void doMiliAttack(std::int64_t damage);
    // Shots whose damage is drawn when they land.
    void doRangeAttack();
    // A projectile at the target, which (with a hit) lands on the life it was aimed at.
    void fire(bool withHit);
    void fireAt(HeroObjectBase& target, bool withHit, std::optional<std::int64_t> number);
    // The class's timed hit: true when the frame goes on.
    bool hit();

    bool m_bAttacking = false;
    bool m_bFastAttacking = false;
    float m_attackTime = 0;
    float m_effectTiming = 0;
    std::int32_t m_iFastAttackRemainCount = 0;
    bool directionSet = false;
};

} // namespace View
