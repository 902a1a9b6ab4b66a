#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the director asks of the town: its back key, its clock (idle store breaking and the offline and server
// rewards) and its time stopping while the player is away.
class IShellTownLink {
public:
    // The town panel's edit or placing mode, when on: completes it; true when it took the key.
    virtual bool EditBackKey() = 0;
    // Every physics step.
    virtual void StoreBrakerAddTime(float seconds) = 0;
    // Town time stops while the player is away.
    virtual void BlockTownTime(bool blocked) = 0;
    // The captain's object in the town.
    virtual void ShowCaptainInTown(bool shown) = 0;
    // The offline and server rewards: when the director starts, every physics step, at pause and resume, and on
    // a push message.
    virtual void StartAutoRewards() = 0;
    virtual void StepAutoRewards(float seconds) = 0;
    virtual void PauseAutoRewards(bool paused) = 0;
    virtual void CheckAutoReward() = 0;

protected:
    ~IShellTownLink() = default;
};

class NullShellTownLink final : public IShellTownLink, QMModel::NullLink {
public:
    NullShellTownLink()
        : NullLink("The town")
    {
    }
    bool EditBackKey() override
    {
        Absent();
        return false;
    }
    void StoreBrakerAddTime(float) override { Absent(); }
    void BlockTownTime(bool) override { Absent(); }
    void ShowCaptainInTown(bool) override { Absent(); }
    void StartAutoRewards() override { Absent(); }
    void StepAutoRewards(float) override { Absent(); }
    void PauseAutoRewards(bool) override { Absent(); }
    void CheckAutoReward() override { Absent(); }
};

inline QMModel::LinkSlot<IShellTownLink, NullShellTownLink> ShellTownLink{"shell.IShellTownLink"};

} // namespace Shell
