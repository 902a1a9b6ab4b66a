#pragma once

#include "dungeon/view/DungeonDecoItem.h"
#include "dungeon/view/IGateHero.h"

namespace View {

// The barrier gate: a hero entering the field may get a barrier for a few seconds.
class DungeonDecoBarrierGate : public DungeonDecoItem {
public:
    DungeonDecoBarrierGate()
        : DungeonDecoItem(Items::BarrierGate)
    {
    }

    static DungeonDecoBarrierGate* Instance() { return static_cast<DungeonDecoBarrierGate*>(Find(Items::BarrierGate)); }

    void Entrance(IGateHero& hero);
};

} // namespace View
