/*
 * Forwards the director's calls to the town's panel, store-breaking model, rewards model and
 * captain object. It keeps no state and fetches its target anew on every call, so it holds no
 * pointer to a panel or captain that may go away.
 */
#include "town/link/ShellTownLink.h"

#include "data/ObjectsStatus.h"
#include "town/AutoRewardsModel.h"
#include "town/StoreBrakerModel.h"
#include "town/panel/ControllPanel.h"

namespace Model {

bool ShellTownLink::EditBackKey()
{
    // True means that an edit was running and has just been completed; false means the key changed
    // nothing here.
    return View::ControllPanel::BackKey();
}

void ShellTownLink::StoreBrakerAddTime(float seconds)
{
    StoreBrakerModel::Instance().addTime(seconds);
}

void ShellTownLink::BlockTownTime(bool blocked)
{
    StoreBrakerModel::Instance().SetBlockedTimeSpend(blocked);
}

void ShellTownLink::ShowCaptainInTown(bool shown)
{
    // None until the captain's house has made it.
    if (IHeroObject* captain = ObjectsStatus::Instance().SuperHero) {
        captain->SetActive(shown);
    }
}

void ShellTownLink::StartAutoRewards()
{
    AutoRewardsModel::Instance().Start();
}

void ShellTownLink::StepAutoRewards(float seconds)
{
    AutoRewardsModel::Instance().Step(seconds);
}

void ShellTownLink::PauseAutoRewards(bool paused)
{
    AutoRewardsModel::Instance().OnApplicationPause(paused);
}

void ShellTownLink::CheckAutoReward()
{
    AutoRewardsModel::Instance().CheckAutoReward();
}

} // namespace Model
