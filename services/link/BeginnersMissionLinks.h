#pragma once

#include "dungeon/link/IDungeonMissionsLink.h"
#include "town/link/ITownMissionsLink.h"

namespace View {

// The beginners' missions as the dungeon's gold per touch and the town's road upgrades reach them.
class BeginnersMissionLinks final : public Model::IDungeonBeginnersMissionsLink, public Model::ITownMissionsLink {
public:
    float BeginnersMissionTouchGoldBonus() const override;
    void CheckBeginnersMission() override;
};

} // namespace View
