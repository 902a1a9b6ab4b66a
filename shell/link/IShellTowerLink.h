#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell asks of the battle tower: the director's back key and resume, and the sound manager's rule for
// the town's battle sounds.
class IShellTowerLink {
public:
    // The tower entrance, when it shows: closes its key shop, else pauses or resumes its fight, else closes it.
    // True when it took the key.
    virtual bool BackKey() = 0;
    // On resume: a running tower fight pauses.
    virtual void ForcePauseOnResume() = 0;
    virtual bool IsFighting() const = 0;

protected:
    ~IShellTowerLink() = default;
};

class NullShellTowerLink final : public IShellTowerLink, QMModel::NullLink {
public:
    NullShellTowerLink()
        : NullLink("The battle tower")
    {
    }
    bool BackKey() override
    {
        Absent();
        return false;
    }
    void ForcePauseOnResume() override { Absent(); }
    bool IsFighting() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IShellTowerLink, NullShellTowerLink> ShellTowerLink{"shell.IShellTowerLink"};

} // namespace Shell
