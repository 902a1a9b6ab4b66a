/*
 * Passes calls from three links on to the daily mission model's static members, keeping no state
 * of its own. The notice is a plain threshold: CanTakeRewards at 0 gives false, at 1 or more true.
 */
#include "services/link/DailyMissionLinks.h"

#include "services/DailyMissionModel.h"

namespace Model {

void DailyMissionLinks::InitDailyMissions()
{
    DailyMissionModel::Init();
}

int DailyMissionLinks::DailyMissionLastPlayMins() const
{
    return DailyMissionModel::LastPlayMins;
}

void DailyMissionLinks::DailyMissionCountPlayTime(int minutes)
{
    DailyMissionModel::CountPlayTime(minutes);
}

void DailyMissionLinks::DailyMissionIncrease(DailyMissionType type)
{
    DailyMissionModel::Increase(type);
}

bool DailyMissionLinks::DailyMissionNotice() const
{
    return DailyMissionModel::CanTakeRewards > 0;
}

} // namespace Model
