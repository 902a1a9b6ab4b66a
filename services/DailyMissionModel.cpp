/*
 * Keeps the day's missions: counts progress, starts a new day and tracks how many rewards are
 * ready. Progress, reward kinds, taken bits and the time of the last reset live in CommonStatus,
 * while the time comes from an injected clock or the director's. Init resets a stale day before
 * counting. Increase and Init both end in CheckNumberOfCanTakeReward, which updates CanTakeRewards
 * and the panel's notice.
 */
#include "services/DailyMissionModel.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "platform/random/Random.h"
#include "services/DailyMission.h"
#include "shell/Director.h"
#include "town/panel/ControllPanel.h"

namespace Model {
namespace {

using namespace std::chrono;

// The director's clock from the sign-in, while there is one.
class DirectorClock final : public DailyMissionClock {
public:
    // Uses the director's time without a check, because clock() hands this object out only while
    // that time exists.
    std::int64_t CurrentSecond() override { return Director::QMTime()->CurrentSecond(); }
    std::int32_t LocalDate() override { return Director::QMTime()->YearMonthDayToNumber(); }
};

DirectorClock directorClock;
// Borrowed, not owned: it must outlive its use here, or be replaced through UseClock first. Null
// selects the director's clock.
DailyMissionClock* injectedClock = nullptr;

bool isMission(DailyMissionType type)
{
    return type >= DailyMissionType::MonsterKill && type < DailyMissionType::NumberOfTypes;
}

std::size_t index(DailyMissionType type)
{
    return static_cast<std::size_t>(type);
}

// Gives 0 for a type outside the mission range instead of letting at() throw.
int condition(const CommonHeader::Int32Array& goals, DailyMissionType type)
{
    return isMission(type) ? goals.at(index(type)).Value() : 0;
}

constexpr DailyMissionType Kinds[]
    = {DailyMissionType::MonsterKill, DailyMissionType::PlayTime, DailyMissionType::MonsterTouch,
        DailyMissionType::BossKill, DailyMissionType::TowerClear, DailyMissionType::RaidClear};

// Every one of the twelve missions, easy then hard of each kind.
template <typename Each> void eachMission(Each each)
{
    for (const DailyMissionType type : Kinds) {
        each(DailyMission(type, true));
        each(DailyMission(type, false));
    }
}

} // namespace

void DailyMissionModel::UseClock(DailyMissionClock* clock)
{
    injectedClock = clock;
}

DailyMissionClock* DailyMissionModel::clock()
{
    if (injectedClock != nullptr) {
        return injectedClock;
    }
    return Director::QMTime() != nullptr ? &directorClock : nullptr;
}

void DailyMissionModel::Increase(DailyMissionType type)
{
    if (!isMission(type)) {
        return;
    }
    // The recount follows the increase because this step may be the one that clears a mission.
    CommonStatus::Instance().DailyMissionProgress.at(index(type)).Add(1);
    CheckNumberOfCanTakeReward();
}

void DailyMissionModel::Init()
{
    if (View::ControllPanel* panel = View::ControllPanel::Instance();
        panel != nullptr && panel->DailyMissionButton != nullptr) {
        panel->DailyMissionButton->SetActive(true);
    }
    if (NeedReset()) {
        Reset();
    }
    CheckNumberOfCanTakeReward();
}

void DailyMissionModel::CountPlayTime(int minutes)
{
    // The minutes are only remembered; progress rises by one per call.
    LastPlayMins = minutes;
    Increase(DailyMissionType::PlayTime);
}

bool DailyMissionModel::NeedReset()
{
    if (clock() == nullptr) {
        return false;
    }
    const CommonStatus& status = CommonStatus::Instance();
    // A zero in either stamp means no reset has been recorded, so one is due.
    if (status.DailyMissionStamp.Value() == 0 || status.DailyMissionStampSecond.Value() == 0) {
        return true;
    }
    return Now() >= GetNextRefreshTime();
}

void DailyMissionModel::Reset()
{
    DailyMissionClock* const time = clock();
    if (time == nullptr) {
        // Without a clock nothing is touched, since wiped records could not be stamped.
        return;
    }
    CommonStatus& status = CommonStatus::Instance();
    Platform::Random& random = Platform::Random::Instance();
    constexpr int rewardKinds = static_cast<int>(DailyMissionRewardType::NumberOfTypes);
    status.DailyMissionTotalRewardTaken.SetValue(0);
    // Clears both taken bits of the kind at once and draws the easy and hard reward kinds
    // separately.
    for (const DailyMissionType type : Kinds) {
        status.DailyMissionProgress.at(index(type)).SetValue(0);
        status.DailyMissionEasyRewardType.at(index(type)).SetValue(random.Range(0, rewardKinds));
        status.DailyMissionHardRewardType.at(index(type)).SetValue(random.Range(0, rewardKinds));
        status.DailyMissionStatus.at(index(type)).SetValue(0);
    }
    status.DailyMissionStamp.SetValue(time->LocalDate());
    // NeedReset measures from this second, so stamping it is what ends the reset condition until
    // the next refresh.
    status.DailyMissionStampSecond.SetValue(time->CurrentSecond());
    CanTakeRewards = 0;
}

sys_seconds DailyMissionModel::GetNextRefreshTime()
{
    const sys_seconds stamp{seconds(CommonStatus::Instance().DailyMissionStampSecond.Value())};
    const sys_days day = floor<days>(stamp);
    const hours refresh{RefreshTime};
    // Finds the first refresh strictly after the stamp, with days split at UTC midnight. If
    // RefreshTime were 5, a stamp at 03:00 gives 05:00 the same day, while 05:00 or later gives
    // 05:00 the next day.
    return stamp - day < refresh ? day + refresh : day + days(1) + refresh;
}

sys_seconds DailyMissionModel::Now()
{
    DailyMissionClock* const time = clock();
    return sys_seconds{seconds(time != nullptr ? time->CurrentSecond() : 0)};
}

std::int64_t DailyMissionModel::GetRemainTime()
{
    if (clock() == nullptr) {
        return -1;
    }
    // A due reset is done first, so asking for the remaining time can itself start the new day.
    if (NeedReset()) {
        Reset();
    }
    const sys_seconds now = Now();
    const seconds sinceMidnight = now - floor<days>(now);
    const hours refresh{RefreshTime};
    // Counts seconds to the next refresh. If RefreshTime were 5, 03:00 gives 7200 and 06:00 gives
    // 82800; exactly at the refresh it is a full 86400.
    return (sinceMidnight < refresh ? refresh - sinceMidnight : refresh + days(1) - sinceMidnight).count();
}

int DailyMissionModel::CheckNumberOfCanTakeReward()
{
    int ready = 0;
    eachMission(
        [&ready](const DailyMission& mission) { ready += mission.IsCleared() && !mission.RewardTaken() ? 1 : 0; });
    // Added separately because eachMission covers only the easy and hard missions, not the total
    // one.
    if (AchievedToday() && CommonStatus::Instance().DailyMissionTotalRewardTaken.Value() != 1) {
        ++ready;
    }
    CanTakeRewards = ready;
    if (View::ControllPanel* panel = View::ControllPanel::Instance();
        panel != nullptr && panel->DailyMissionNoti != nullptr) {
        panel->DailyMissionNoti->SetActive(ready > 0);
    }
    return ready;
}

// Counts rewards taken, not missions cleared: a cleared mission moves the total forward only once
// its reward is collected. The missions visited here are never the total one, so this does not
// call itself.
int DailyMissionModel::NumberOfAchievedMission()
{
    int taken = 0;
    eachMission([&taken](const DailyMission& mission) { taken += mission.RewardTaken() ? 1 : 0; });
    return taken;
}

bool DailyMissionModel::AchievedToday()
{
    return NumberOfAchievedMission() >= TotalCondition;
}

int DailyMissionModel::Progress(DailyMissionType type)
{
    return isMission(type) ? CommonStatus::Instance().DailyMissionProgress.at(index(type)).Value() : 0;
}

int DailyMissionModel::EasyCondition(DailyMissionType type)
{
    return condition(CommonHeader::Instance().DailyMissionEasyCondition, type);
}

int DailyMissionModel::HardCondition(DailyMissionType type)
{
    return condition(CommonHeader::Instance().DailyMissionHardCondition, type);
}

// The result refers to the saved value itself, so changes made through it are changes to the
// record.
DailyMissionStatus DailyMissionModel::RewardStatus(DailyMissionType type)
{
    return DailyMissionStatus(CommonStatus::Instance().DailyMissionStatus.at(index(type)));
}

} // namespace Model
