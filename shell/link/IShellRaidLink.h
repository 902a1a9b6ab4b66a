#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell asks of the world raid: the director's back key and the sound manager's rule for the town's
// battle sounds.
class IShellRaidLink {
public:
    // The raid entrance, when it shows: closes it unless a raid fight or a black fade runs; true when it took the
    // key, closed or not.
    virtual bool EntranceBackKey() = 0;
    virtual bool IsFighting() const = 0;

protected:
    ~IShellRaidLink() = default;
};

class NullShellRaidLink final : public IShellRaidLink, QMModel::NullLink {
public:
    NullShellRaidLink()
        : NullLink("The world raid")
    {
    }
    bool EntranceBackKey() override
    {
        Absent();
        return false;
    }
    bool IsFighting() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IShellRaidLink, NullShellRaidLink> ShellRaidLink{"shell.IShellRaidLink"};

} // namespace Shell
