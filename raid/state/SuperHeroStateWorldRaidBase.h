#pragma once

#include "dungeon/view/SuperHeroState.h"

namespace View {

// The captain in the raid fight: its dungeon stats with the coin laboratory's captain-weapon bonus. Raid captain
// states carry the state id 0.
class SuperHeroStateWorldRaidBase : public SuperHeroState {
public:
    void ApplyStat() override;

protected:
    SuperHeroStateWorldRaidBase();
    // Owner, transform, HP, damage, defence, critical rate and attack speed of `previous`; not initialised.
    explicit SuperHeroStateWorldRaidBase(SuperHeroState& previous);
};

} // namespace View
