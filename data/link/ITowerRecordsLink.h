#pragma once

#include <cstdint>
#include <limits>

#include "framework/link/LinkSlot.h"

namespace Model {

// What the tower record needs of the battle tower: when a dungeon key drop is due (BattleTowerModel's
// MaxKeyQuantity and KeyGetDelayTime).
class ITowerRecordsLink {
public:
    virtual std::int32_t MaxKeyQuantity() = 0;
    // Seconds since the last key before the next may drop.
    virtual float KeyGetDelayTime() = 0;

protected:
    ~ITowerRecordsLink() = default;
};

// Without the tower no key drop is due: no key is below the maximum, and the delay never passes.
class NullTowerRecordsLink final : public ITowerRecordsLink, QMModel::NullLink {
public:
    NullTowerRecordsLink()
        : NullLink("The battle tower")
    {
    }
    std::int32_t MaxKeyQuantity() override
    {
        Absent();
        return 0;
    }
    float KeyGetDelayTime() override
    {
        Absent();
        return std::numeric_limits<float>::infinity();
    }
};

inline QMModel::LinkSlot<ITowerRecordsLink, NullTowerRecordsLink> TowerRecordsLink{"data.ITowerRecordsLink"};

} // namespace Model
