#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the director asks of the dungeon: its clocks stop while the player is away from the town (the monster's
// floor clock and attacks, the heroes' game tick and states).
class IShellDungeonLink {
public:
    virtual void BlockFieldTime(bool blocked) = 0;

protected:
    ~IShellDungeonLink() = default;
};

class NullShellDungeonLink final : public IShellDungeonLink, QMModel::NullLink {
public:
    NullShellDungeonLink()
        : NullLink("The dungeon")
    {
    }
    void BlockFieldTime(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IShellDungeonLink, NullShellDungeonLink> ShellDungeonLink{"shell.IShellDungeonLink"};

} // namespace Shell
