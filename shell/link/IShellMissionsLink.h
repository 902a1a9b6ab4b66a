#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the director asks of the daily missions: their start after a sign-in that set the server clock, and the
// whole minutes of play as they pass.
class IShellMissionsLink {
public:
    virtual void InitDailyMissions() = 0;
    // The whole minutes of play the daily missions counted last, and the count of a later minute.
    virtual int DailyMissionLastPlayMins() const = 0;
    virtual void DailyMissionCountPlayTime(int minutes) = 0;

protected:
    ~IShellMissionsLink() = default;
};

class NullShellMissionsLink final : public IShellMissionsLink, QMModel::NullLink {
public:
    NullShellMissionsLink()
        : NullLink("The daily missions")
    {
    }
    void InitDailyMissions() override { Absent(); }
    int DailyMissionLastPlayMins() const override
    {
        Absent();
        return 0;
    }
    void DailyMissionCountPlayTime(int) override { Absent(); }
};

inline QMModel::LinkSlot<IShellMissionsLink, NullShellMissionsLink> ShellMissionsLink{"shell.IShellMissionsLink"};

} // namespace Shell
