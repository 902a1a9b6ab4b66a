#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell and the town panel ask of the online services' missions and rankings: the daily missions and the
// rankings after the sign-in and as play time passes, and the dungeon ranking badge.
class IShellServicesLink {
public:
    // After a sign-in that set the server clock.
    virtual void InitDailyMissions() = 0;
    // The whole minutes of play the daily missions counted last, and the count of a later minute.
    virtual int DailyMissionLastPlayMins() const = 0;
    virtual void DailyMissionCountPlayTime(int minutes) = 0;
    // After a sign-in: the dungeon and tower rankings are fetched, or posted when never posted.
    virtual void StartRankings() = 0;
    // The badge hides while the settings or the town's edit mode show.
    virtual void ShowDungeonRankingBadge(bool visible) = 0;

protected:
    ~IShellServicesLink() = default;
};

class NullShellServicesLink final : public IShellServicesLink, QMModel::NullLink {
public:
    NullShellServicesLink()
        : NullLink("The daily missions and rankings")
    {
    }
    void InitDailyMissions() override { Absent(); }
    int DailyMissionLastPlayMins() const override
    {
        Absent();
        return 0;
    }
    void DailyMissionCountPlayTime(int) override { Absent(); }
    void StartRankings() override { Absent(); }
    void ShowDungeonRankingBadge(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IShellServicesLink, NullShellServicesLink> ShellServicesLink{"shell.IShellServicesLink"};

} // namespace Shell
