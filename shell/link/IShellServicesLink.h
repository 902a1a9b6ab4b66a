#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell asks of the online services' daily missions, after the sign-in and as play time passes.
class IShellServicesLink {
public:
    // After a sign-in that set the server clock.
    virtual void InitDailyMissions() = 0;
    // The whole minutes of play the daily missions counted last, and the count of a later minute.
    virtual int DailyMissionLastPlayMins() const = 0;
    virtual void DailyMissionCountPlayTime(int minutes) = 0;

protected:
    ~IShellServicesLink() = default;
};

class NullShellServicesLink final : public IShellServicesLink, QMModel::NullLink {
public:
    NullShellServicesLink()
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

inline QMModel::LinkSlot<IShellServicesLink, NullShellServicesLink> ShellServicesLink{"shell.IShellServicesLink"};

} // namespace Shell
