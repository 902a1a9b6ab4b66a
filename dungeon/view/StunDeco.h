#pragma once

#include "dungeon/view/DungeonDecoTimedItem.h"

namespace View {

// The stun totem: every 10 s it stuns the monster for its level's seconds (1, 2, 3).
class StunDeco : public DungeonDecoTimedItem {
public:
    StunDeco()
        : DungeonDecoTimedItem(Items::Stun, Clock::LateFrame, true)
    {
    }

protected:
    float Interval() const override;
    void Act() override;
};

} // namespace View
