#pragma once

#include "dungeon/view/DungeonDecoTimedItem.h"

namespace View {

// The great rescue: every 30 to 25 s by level it rescues every hero.
class DungeonDecoGreatRescue : public DungeonDecoTimedItem {
public:
    DungeonDecoGreatRescue()
        : DungeonDecoTimedItem(Items::GrateRescue, Clock::PhysicsStep, false)
    {
    }

protected:
    float Interval() const override { return static_cast<float>(Effect()); }
    void Act() override;
};

} // namespace View
