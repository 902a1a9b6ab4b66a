#pragma once

#include "shell/link/IShellTownLink.h"

namespace Model {

// The director's calls into the town: the edit mode's back key, the idle store breaking, the rewards model and
// the captain's object in the town.
class ShellTownLink final : public Shell::IShellTownLink {
public:
    bool EditBackKey() override;
    void StoreBrakerAddTime(float seconds) override;
    void BlockTownTime(bool blocked) override;
    void ShowCaptainInTown(bool shown) override;
    void StartAutoRewards() override;
    void StepAutoRewards(float seconds) override;
    void PauseAutoRewards(bool paused) override;
    void CheckAutoReward() override;
};

} // namespace Model
