#pragma once

#include "dungeon/view/DungeonDecoTimedItem.h"

namespace View {

// The devil shrine: every 30 s it takes its level's percent (10 to 20) of the monster's current HP.
class DungeonDecoDevilShrine : public DungeonDecoTimedItem {
public:
    DungeonDecoDevilShrine()
        : DungeonDecoTimedItem(Items::DevilShrine, Clock::PhysicsStep, true)
    {
    }

protected:
    float Interval() const override;
    void Act() override;
};

} // namespace View
