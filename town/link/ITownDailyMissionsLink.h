#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The daily missions' button carries a badge while a reward waits to be taken.
class ITownDailyMissionsLink {
public:
    virtual bool DailyMissionNotice() const = 0;

protected:
    ~ITownDailyMissionsLink() = default;
};

class NullTownDailyMissionsLink final : public ITownDailyMissionsLink, QMModel::NullLink {
public:
    NullTownDailyMissionsLink()
        : NullLink("The daily missions")
    {
    }
    bool DailyMissionNotice() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<ITownDailyMissionsLink, NullTownDailyMissionsLink> TownDailyMissionsLink{
    "town.ITownDailyMissionsLink"};

} // namespace Model
