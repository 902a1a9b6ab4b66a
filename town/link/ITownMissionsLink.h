#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The beginners' and daily missions: a step of the town may complete a beginners' mission, and the daily
// missions' button carries a badge while one waits.
class ITownMissionsLink {
public:
    virtual void CheckBeginnersMission() = 0;
    virtual bool DailyMissionNotice() const = 0;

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
    bool DailyMissionNotice() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<ITownMissionsLink, NullTownMissionsLink> TownMissionsLink{"town.ITownMissionsLink"};

} // namespace Model
