#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The beginners' missions: a step of the town may complete one.
class ITownMissionsLink {
public:
    virtual void CheckBeginnersMission() = 0;

protected:
    ~ITownMissionsLink() = default;
};

class NullTownMissionsLink final : public ITownMissionsLink, QMModel::NullLink {
public:
    NullTownMissionsLink()
        : NullLink("The mission service")
    {
    }
    void CheckBeginnersMission() override { Absent(); }
};

inline QMModel::LinkSlot<ITownMissionsLink, NullTownMissionsLink> TownMissionsLink{"town.ITownMissionsLink"};

} // namespace Model
