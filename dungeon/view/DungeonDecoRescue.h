#pragma once

#include "dungeon/view/DungeonDecoTimedItem.h"

namespace View {

// The rescue shrine: every few seconds (5, 4, 3 by level) it rescues the weakest hero.
class DungeonDecoRescue : public DungeonDecoTimedItem {
public:
    DungeonDecoRescue()
        : DungeonDecoTimedItem(Items::Rescue, Clock::LateFrame, false)
    {
    }

protected:
    float Interval() const override { return static_cast<float>(Effect()); }
    void Act() override;
};

} // namespace View
