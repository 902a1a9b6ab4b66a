#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell and the town panel ask of the online services' rankings: the rankings after the sign-in, and the
// dungeon ranking badge.
class IShellServicesLink {
public:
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
        : NullLink("The rankings")
    {
    }
    void StartRankings() override { Absent(); }
    void ShowDungeonRankingBadge(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IShellServicesLink, NullShellServicesLink> ShellServicesLink{"shell.IShellServicesLink"};

} // namespace Shell
