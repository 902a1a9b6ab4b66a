#pragma once

#include "dungeon/view/DungeonDecoItem.h"
#include "dungeon/view/IGateHero.h"

namespace View {

// The duplicator gate: a store-class hero entering the field may be copied, the copy a little above or below it.
class DungeonDecoDuplicatorGate : public DungeonDecoItem {
public:
    // Store classes and the classless number; the SS classes come after and are never copied.
    static constexpr int LastCopiedClass = 22;
    // The copy moves by a whole number in [-70, 70).
    static constexpr int CopyShiftFrom = -70;
    static constexpr int CopyShiftTo = 70;

    DungeonDecoDuplicatorGate()
        : DungeonDecoItem(Items::DupGate)
    {
    }

    static DungeonDecoDuplicatorGate* Instance()
    {
        return static_cast<DungeonDecoDuplicatorGate*>(Find(Items::DupGate));
    }

    void Entrance(IGateHero& hero);
};

} // namespace View
