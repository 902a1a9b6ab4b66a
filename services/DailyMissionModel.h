#pragma once

#include <chrono>
#include <cstdint>

#include "dungeon/link/IDungeonMissionsLink.h"

namespace Model {

class DailyMissionStatus;

enum class DailyMissionRewardType : int { Gem = 0, TouchGold = 1, Soul = 2, AutoTouch = 3, NumberOfTypes = 4 };

// The server clock the missions' day turns by: UTC seconds, and the calendar date they fall on on the device.
class DailyMissionClock {
public:
    virtual std::int64_t CurrentSecond() = 0;
    // year x 10000 + month x 100 + day.
    virtual std::int32_t LocalDate() = 0;

protected:
    ~DailyMissionClock() = default;
};

// The day's twelve missions and their total: counting, the day change at 20:00 UTC by the server clock, and the
// rewards waiting to be taken. Everything is kept in the saved records; without a server clock nothing resets.
// Main thread only.
class DailyMissionModel {
public:
    static constexpr int RefreshTime = 20;
    static constexpr int TotalCondition = 10;

    // The rewards ready to take, for the badge.
    static inline int CanTakeRewards = 0;
    // The whole minutes of play since the start already counted as play time.
    static inline int LastPlayMins = 0;

    // The clock the day turns by; none gives the director's server clock.
    static void UseClock(DailyMissionClock* clock);

    // One more step of a kind 0 to 5; any other kind is ignored.
    static void Increase(DailyMissionType type);
    // After a sign-in that set the server clock: the button shows, the day turns when due, the badge recounts.
    static void Init();
    // The play time's step for a later count of whole minutes.
    static void CountPlayTime(int minutes);

    static bool NeedReset();
    static void Reset();
    static std::chrono::sys_seconds GetNextRefreshTime();
    // Seconds to the next day change (turning the day first when due); -1 without a server clock.
    static std::int64_t GetRemainTime();
    // The clock's time now; the epoch without a clock.
    static std::chrono::sys_seconds Now();

    static int CheckNumberOfCanTakeReward();
    // The rewards taken among the twelve missions.
    static int NumberOfAchievedMission();
    static bool AchievedToday();
    static int Progress(DailyMissionType type);
    static int EasyCondition(DailyMissionType type);
    static int HardCondition(DailyMissionType type);
    static DailyMissionStatus RewardStatus(DailyMissionType type);

private:
    static DailyMissionClock* clock();
};

} // namespace Model
