#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell, the town panel and the popups over the town ask of the online services' rankings.
class IShellRankingsLink {
public:
    // After a sign-in: the dungeon and tower rankings are fetched, or posted when never posted.
    virtual void StartRankings() = 0;
    // The badge hides while the settings, the laboratory or the town's edit mode show.
    virtual void ShowDungeonRankingBadge(bool visible) = 0;

protected:
    ~IShellRankingsLink() = default;
};

class NullShellRankingsLink final : public IShellRankingsLink, QMModel::NullLink {
public:
    NullShellRankingsLink()
        : NullLink("The rankings")
    {
    }
    void StartRankings() override { Absent(); }
    void ShowDungeonRankingBadge(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IShellRankingsLink, NullShellRankingsLink> ShellRankingsLink{"shell.IShellRankingsLink"};

} // namespace Shell
