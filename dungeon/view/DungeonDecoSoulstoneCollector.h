#pragma once

#include "dungeon/view/DungeonDecoItem.h"

namespace View {

// The soul-stone collector: while the time bought for it lasts, it gathers every stone lying on the field each
// frame. Its time is saved; it is not bought as an item but given time by packages.
class DungeonDecoSoulstoneCollector : public DungeonDecoItem {
public:
    DungeonDecoSoulstoneCollector()
        : DungeonDecoItem(Items::SoulstoneCollector)
    {
    }

    static DungeonDecoSoulstoneCollector* Instance()
    {
        return static_cast<DungeonDecoSoulstoneCollector*>(Find(Items::SoulstoneCollector));
    }

    void AddTime(float seconds);
    void Purchased(Items item) override;
    // One late frame of `seconds`.
    void Step(float seconds);

protected:
    void LateUpdate() override;
};

} // namespace View
