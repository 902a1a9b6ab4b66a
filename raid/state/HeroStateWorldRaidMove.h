#pragma once

#include "raid/state/HeroStateWorldRaidBase.h"

namespace View {

// A raid hero walking up to the dragon until the dragon is in its reach; a third as fast while slowed.
class HeroStateWorldRaidMove final : public HeroStateWorldRaidBase {
public:
    static constexpr float ReachMargin = 80;

    // The distance within which a hero of `attackDistance` reaches the dragon at `targetPosition`.
    static float Reach(std::int32_t attackDistance);

    void Update() override;
    HeroState* Clone() override;

protected:
    void Initialize() override;
    const char* idleAnimation() const override { return "walking"; }

private:
    float movingSpeed = 0;
    bool m_befStunSecond = false;
};

} // namespace View
