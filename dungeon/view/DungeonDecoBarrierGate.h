#pragma once

#include "dungeon/view/DungeonDecoItem.h"

namespace Model {
class IBattleHero;
}

namespace View {

// The barrier gate: a hero entering the field may get a barrier for a few seconds.
class DungeonDecoBarrierGate : public DungeonDecoItem {
public:
    DungeonDecoBarrierGate()
        : DungeonDecoItem(Items::BarrierGate)
    {
    }

    static DungeonDecoBarrierGate* Instance() { return static_cast<DungeonDecoBarrierGate*>(Find(Items::BarrierGate)); }

    void Entrance(Model::IBattleHero& hero);
};

} // namespace View
