#pragma once

#include "tower/state/SuperHeroStateBattleTowerBase.h"

namespace View {

// The captain swings at its target; the blow lands when the swing's animation ends, and misses when the target
// walked out of range meanwhile. Its first swing in a life comes at once.
class SuperHeroStateBattleTowerFighting final : public SuperHeroStateBattleTowerBase {
public:
    explicit SuperHeroStateBattleTowerFighting(const SuperHeroStateBattleTowerBase& previous);

    void Update() override;
    void State_Complete() override;
    bool IsAttackAnimating() const { return m_bAttackAnimating; }

protected:
    void Initialize() override;

private:
    void Attack();

    bool m_bAttackAnimating = false;
    bool m_bWaiting = false;
    bool directionSet = false;
};

} // namespace View
