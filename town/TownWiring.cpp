#include "town/TownWiring.h"

#include "shell/DirectorHooks.h"
#include "town/AutoRewardsModel.h"
#include "town/MacroBlockPopup.h"
#include "town/StoreBrakerModel.h"
#include "town/TownHooks.h"

namespace Model {

void InstallTownHooks()
{
    StoreBrakerModel::InstallTouchHandler();
}

void InstallTownPopups()
{
    TownHooks::OpenMacroBlockPopup = [] { return View::MacroBlockPopup::Open(); };
}

void InstallAutoRewards()
{
    DirectorHooks::AutoRewardsStart = [] { AutoRewardsModel::Instance().Start(); };
    DirectorHooks::AutoRewardsStep = [](float seconds) { AutoRewardsModel::Instance().Step(seconds); };
    DirectorHooks::AutoRewardsPause = [](bool paused) { AutoRewardsModel::Instance().OnApplicationPause(paused); };
    DirectorHooks::CheckAutoReward = [] { AutoRewardsModel::Instance().CheckAutoReward(); };
}

} // namespace Model
