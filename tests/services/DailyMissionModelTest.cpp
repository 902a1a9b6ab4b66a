/*
 * Tests the daily missions against a clock that is set by hand: when the day turns, how progress
 * is counted and when rewards can be taken. A reset stamps the clock's time, and the next change
 * is the first 20:00 UTC after that stamp. Progress and taken rewards are kept in saved state,
 * while the clock pointer and two counters are static in the model, so the fixture sets them
 * before a test. A mission object is a view of one kind and difficulty that reads this state.
 */
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "services/DailyMission.h"
#include "services/DailyMissionModel.h"
#include "services/view/DailyMissionPopup.h"
#include "tests/town/TownFixture.h"

using Model::DailyMission;
using Model::DailyMissionModel;
using Model::DailyMissionType;
using namespace std::chrono;

namespace {

constexpr sys_days Day = 2026y / 12 / 28;

// A server clock the test sets by hand.
class HandClock final : public Model::DailyMissionClock {
public:
    // Noon, eight hours before the day turns. Tests move it directly.
    sys_seconds now = Day + 12h;
    std::int64_t CurrentSecond() override { return now.time_since_epoch().count(); }
    // Fixed to the date of Day and independent of now, so moving the clock does not move the local
    // date.
    std::int32_t LocalDate() override { return 20261228; }
};

class DailyMissionModelTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        // The base set-up runs first, then the model gets the clock. The two static counters would
        // otherwise keep what the previous test left in them.
        DailyMissionModel::UseClock(&clock);
        DailyMissionModel::CanTakeRewards = 0;
        DailyMissionModel::LastPlayMins = 0;
    }
    void TearDown() override
    {
        // The model keeps a pointer to a member of this fixture, so it must let go before the
        // fixture is destroyed.
        DailyMissionModel::UseClock(nullptr);
        TownFixture::TearDown();
    }

    // Resets at `at`, then lets the clock run to `later`.
    void resetAt(sys_seconds at, sys_seconds later)
    {
        clock.now = at;
        DailyMissionModel::Reset();
        clock.now = later;
    }

    static void clear(DailyMissionType type, bool isEasy)
    {
        const DailyMission mission(type, isEasy);
        // The mission sees the model's progress as it grows, which is what ends the loop. It takes
        // as many steps as the goal needs, so no goal is written into the tests.
        while (!mission.IsCleared()) {
            DailyMissionModel::Increase(type);
        }
    }

    HandClock clock;
};

TEST_F(DailyMissionModelTest, TheDayTurnsAtTwentyUtcTheSameDayOrTheNext)
{
    EXPECT_TRUE(DailyMissionModel::NeedReset()) << "never reset";
    // At 19:30 the change is half an hour away, but a reset at exactly 20:00 already belongs to
    // the new day and lasts until 20:00 on the next.
    const struct {
        sys_seconds reset;
        sys_seconds next;
    } cases[]
        = {{Day + 19h + 30min, Day + 20h}, {Day + 20h, Day + days(1) + 20h}, {Day + 23h + 59min, Day + days(1) + 20h}};
    for (const auto& [reset, next] : cases) {
        resetAt(reset, reset);
        EXPECT_EQ(DailyMissionModel::GetNextRefreshTime(), next);
        // The second before the change still belongs to the old day; the moment of the change
        // itself is due.
        clock.now = next - 1s;
        EXPECT_FALSE(DailyMissionModel::NeedReset());
        clock.now = next;
        EXPECT_TRUE(DailyMissionModel::NeedReset());
    }
}

TEST_F(DailyMissionModelTest, TheRemainingTimeRunsToTheNextChangeAndTurnsTheDayWhenDue)
{
    // The popup's clock reads hours within the day: a whole day right at the change is 00:00:00.
    const struct {
        sys_seconds at;
        std::int64_t remain;
        // From 21:15:30 to the next 20:00 there are 22 h 44 min 30 s, which is 79200 + 2640 + 30 =
        // 81870 s.
        const char* shown;
    } cases[] = {{Day + 21h + 15min + 30s, 81870, "22:44:30"}, {Day + 19h + 59min + 59s, 1, "00:00:01"},
        {Day + 20h, 86400, "00:00:00"}};
    for (const auto& [at, remain, shown] : cases) {
        resetAt(at, at);
        EXPECT_EQ(DailyMissionModel::GetRemainTime(), remain);
        EXPECT_EQ(View::DailyMissionPopup::RemainTimeText(), shown);
    }

    // A kill after the change but before any reset still counts for the old day, and goes with it.
    resetAt(Day + 10h, Day + 20h + 5min);
    DailyMissionModel::Increase(DailyMissionType::MonsterKill);
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::MonsterKill), 1);
    // Asking for the time turns the day when it is due, so the call is not a plain read. At 20:05
    // the new day has 86400 - 300 = 86100 s left, and the kill counted just above is gone
    // afterwards.
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), 86100);
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::MonsterKill), 0);
    EXPECT_EQ(Model::CommonStatus::Instance().DailyMissionStampSecond.Value(), clock.CurrentSecond());
}

TEST_F(DailyMissionModelTest, WithoutAServerClockNothingResetsButProgressStillCounts)
{
    DailyMissionModel::UseClock(nullptr);
    EXPECT_FALSE(DailyMissionModel::NeedReset());
    // With no clock -1 is returned, which cannot be mistaken for a time left.
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), -1);
    DailyMissionModel::Increase(DailyMissionType::BossKill);
    DailyMissionModel::Increase(DailyMissionType::TotalMission);
    // A number outside the kinds must be ignored and not used to reach a counter.
    DailyMissionModel::Increase(static_cast<DailyMissionType>(-1));
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::BossKill), 1);
    // Still 0, so none of the calls above made a reset.
    EXPECT_EQ(Model::CommonStatus::Instance().DailyMissionStamp.Value(), 0);
}

TEST_F(DailyMissionModelTest, TenTakenRewardsOpenTheTotalMissionAndTheBadgeCountsWhatWaits)
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    resetAt(Day + 12h, Day + 12h);
    for (const DailyMissionType type :
        {DailyMissionType::MonsterKill, DailyMissionType::PlayTime, DailyMissionType::MonsterTouch,
            DailyMissionType::BossKill, DailyMissionType::TowerClear, DailyMissionType::RaidClear}) {
        clear(type, false); // the hard goal clears the easy one too
    }
    // Six kinds with an easy and a hard reward each make 12.
    EXPECT_EQ(DailyMissionModel::CheckNumberOfCanTakeReward(), 12);
    int taken = 0;
    // RaidClear is left out on purpose: its two rewards stay cleared but untaken for the checks
    // below.
    for (const DailyMissionType type : {DailyMissionType::MonsterKill, DailyMissionType::PlayTime,
             DailyMissionType::MonsterTouch, DailyMissionType::BossKill, DailyMissionType::TowerClear}) {
        for (const bool isEasy : {true, false}) {
            DailyMission mission(type, isEasy);
            ASSERT_TRUE(mission.TakeReward());
            EXPECT_FALSE(mission.TakeReward()) << "taken once";
            ++taken;
        }
    }
    ASSERT_EQ(taken, 10);
    // Two cleared but untaken do not count toward the ten.
    EXPECT_EQ(DailyMissionModel::NumberOfAchievedMission(), 10);
    // The two raid rewards still wait, and the tenth taken reward has opened the total mission,
    // which makes 3. Taking that one brings it down to 2.
    EXPECT_EQ(DailyMissionModel::CanTakeRewards, 3);

    // The easy and hard bits of one kind are kept apart.
    const Model::DailyMissionStatus raid = DailyMissionModel::RewardStatus(DailyMissionType::RaidClear);
    EXPECT_FALSE(raid.Easy() || raid.Hard());

    const std::int64_t gems = status.MagicStone.Value();
    DailyMission total(DailyMissionType::TotalMission, true);
    // The total mission has no easy half, so the flag passed in is overruled.
    EXPECT_FALSE(total.IsEasy());
    EXPECT_EQ(total.Progress(), 10);
    ASSERT_TRUE(total.TakeReward());
    EXPECT_EQ(status.MagicStone.Value(), gems + 20);
    EXPECT_EQ(status.DailyMissionTotalRewardTaken.Value(), 1);
    EXPECT_EQ(DailyMissionModel::CanTakeRewards, 2);
}

TEST_F(DailyMissionModelTest, ADamagedRewardKindPaysNothing)
{
    resetAt(Day + 12h, Day + 12h);
    // Slot 0 holds the easy reward kind of MonsterKill, and 9 is not one that can be paid. The
    // goal is then really met, so the refusal below is due to the reward kind, and the mission
    // stays untaken.
    Model::CommonStatus::Instance().DailyMissionEasyRewardType.at(0).SetValue(9);
    clear(DailyMissionType::MonsterKill, true);
    DailyMission mission(DailyMissionType::MonsterKill, true);
    EXPECT_FALSE(mission.TakeReward());
    EXPECT_FALSE(mission.RewardTaken());
}

TEST_F(DailyMissionModelTest, EachCountedMinuteOfPlayIsOneStep)
{
    // The argument is the running total of minutes, not an amount to add: after 1, 2 and 3 the
    // progress is 3, not 6.
    for (const int minutes : {1, 2, 3}) {
        DailyMissionModel::CountPlayTime(minutes);
    }
    EXPECT_EQ(DailyMissionModel::LastPlayMins, 3);
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::PlayTime), 3);
}

} // namespace
