/*
 * Drives a TaskManager one turn at a time on a manual clock, so that order and timing come out
 * exact. Jobs and repeat tasks go into the manager, a turn either runs one job or idles, and what
 * ran is noted in a shared list. Running a job takes no time on this clock; repeat tasks become
 * due through idle turns or an explicit advance.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/TaskManager.h"
#include "platform/time/ManualClock.h"
#include "tests/support/LogCapture.h"

using QMModel::TaskManager;

namespace {

// A manager without a thread on a manual clock: each idle turn "sleeps" 15 ms by moving the clock.
class TaskManagerTurns : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    // Built from the clock, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    TaskManager tasks{clock};
    std::vector<std::string> ran;

    TaskManager::TaskJob record(std::string name)
    {
        return [this, name] { ran.push_back(name); };
    }
    // Runs turns until the clock has moved `milliseconds` on.
    void turnFor(std::int64_t milliseconds)
    {
        // The last step may overshoot: 500 ms takes 34 idle turns and ends at 510.
        const std::int64_t end = clock.SteadyMilliseconds() + milliseconds;
        while (clock.SteadyMilliseconds() < end) {
            tasks.Turn();
        }
    }
    // The steady time of every run of a repeat task over `milliseconds`.
    std::vector<std::int64_t> firingTimes(float interval, std::int64_t milliseconds)
    {
        std::vector<std::int64_t> times;
        tasks.RepeatSchedule([&] { times.push_back(clock.SteadyMilliseconds()); }, "x", interval);
        turnFor(milliseconds);
        return times;
    }
};

} // namespace

TEST_F(TaskManagerTurns, JobsRunInOrderOnePerTurnAndAnIdleTurnSleeps15Ms)
{
    tasks.Schedule(record("a"));
    tasks.Schedule(record("b"));
    tasks.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    tasks.Turn();
    EXPECT_EQ(clock.SteadyMilliseconds(), 0);
    tasks.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clock.SteadyMilliseconds(), 15);
}

TEST_F(TaskManagerTurns, RepeatIntervalMustBeAboveHalfASecond)
{
    const TestSupport::LogCapture log;
    // 0.5 itself is refused. NaN makes every ordered comparison false, so a check written as
    // "refuse if <= 0.5" would let it in.
    for (const float refused : {0.5f, 0.0f, -1.0f, NAN}) {
        tasks.RepeatSchedule(record("short"), "short", refused);
    }
    turnFor(5000);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Too short repeat Schedule interval(minimum 0.5 sec)"));
}

TEST_F(TaskManagerTurns, RepeatTasksRunAtTheirInterval)
{
    const auto fast = firingTimes(0.51f, 2100);
    ASSERT_EQ(fast.size(), 4u);
    EXPECT_GE(fast[0], 510);
    EXPECT_LE(fast[0], 540);
    for (std::size_t i = 1; i < fast.size(); ++i) {
        // 510 ms is exactly 34 turns of 15 ms, so the gaps are equal. The fourth run is due at
        // 2040, inside the 2100 ms, and a fifth only at 2550.
        EXPECT_EQ(fast[i] - fast[i - 1], 510);
    }
    // The task holds a reference to a list local to firingTimes, so it has to go before another
    // turn runs.
    tasks.RemoveRepeatSchedule("x");

    // The recorded times count from the clock's zero, and the first half of the test has already
    // moved it on.
    const std::int64_t start = clock.SteadyMilliseconds();
    const auto slow = firingTimes(10.0f, 30100);
    ASSERT_EQ(slow.size(), 3u);
    EXPECT_GE(slow[0] - start, 10000);
    EXPECT_LE(slow[0] - start, 10030);
    // 10 s is no whole number of 15 ms turns, so it is kept to within one turn.
    EXPECT_NEAR(static_cast<double>(slow[2] - slow[1]), 10000.0, 15.0);
}

TEST_F(TaskManagerTurns, WallClockSetBackDoesNotDisturbRepeatTasks)
{
    tasks.RepeatSchedule(record("save"), "save", 1.0f);
    turnFor(500);
    // Only the wall clock goes back an hour. The steady clock still passes 1000 and 2000 ms, which
    // gives the two runs; timing by the wall would hold the task up for that hour.
    clock.SetWall(clock.LocalWallMilliseconds() - 3600 * 1000);
    turnFor(1600);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(TaskManagerTurns, DueRepeatTasksGoToTheFrontLaterRegisteredFirst)
{
    tasks.RepeatSchedule(record("A"), "A", 1.0f);
    tasks.RepeatSchedule(record("B"), "B", 1.0f);
    tasks.Turn();
    tasks.Schedule(record("job1"));
    tasks.Schedule(record("job2"));
    clock.AdvanceMilliseconds(1000);
    for (int i = 0; i < 4; ++i) {
        tasks.Turn();
    }
    // Both tasks are due before the first of the four turns, yet job1 leads: a turn takes its job
    // before it queues the due tasks. A and then B are each put at the front, which leaves B, A,
    // job2.
    EXPECT_EQ(ran, (std::vector<std::string>{"job1", "B", "A", "job2"}));
}

TEST_F(TaskManagerTurns, TaskThatFellBehindFiresOncePerTurnWithoutSleeping)
{
    tasks.RepeatSchedule(record("r"), "r", 1.0f);
    clock.AdvanceMilliseconds(3500);
    for (int i = 0; i < 4; ++i) {
        tasks.Turn();
    }
    // Runs were due at 1000, 2000 and 3000 ms, and all three are made up. Three of the four turns
    // run the task and one idles, which accounts for the 15 ms.
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(clock.SteadyMilliseconds(), 3500 + 15);
}

TEST_F(TaskManagerTurns, AnEscapingErrorIsLoggedAndTheLoopGoesOn)
{
    const TestSupport::LogCapture log;
    tasks.RepeatSchedule(record("repeat"), "repeat", 0.6f);
    tasks.Schedule([] { throw std::runtime_error("disk on fire"); });
    tasks.Schedule([] { throw 42; });
    tasks.Schedule(record("next"));
    turnFor(700);
    EXPECT_TRUE(log.ContainsInOrder({"disk on fire", "unknown error"}));
    // An exception object and a plain int both end with their own job. The repeat task is due once
    // within the 700 ms, at 600.
    EXPECT_EQ(ran, (std::vector<std::string>{"next", "repeat"}));
}

TEST_F(TaskManagerTurns, JobsMayScheduleMoreWorkWhichRunsLater)
{
    tasks.Schedule([&] {
        ran.push_back("outer");
        tasks.Schedule(record("inner"));
        tasks.RepeatSchedule(record("repeat"), "repeat", 0.6f);
        // No task has this name, so nothing is removed. Calls like these from inside a job would
        // hang if the manager held a plain mutex on its lists while running it.
        tasks.RemoveRepeatSchedule("none");
    });
    tasks.Turn();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    turnFor(700);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner", "repeat"}));
}

TEST_F(TaskManagerTurns, RemoveTakesOnlyTheFirstTaskOfThatName)
{
    tasks.RepeatSchedule(record("first"), "same", 1.0f);
    tasks.RepeatSchedule(record("second"), "same", 1.0f);
    tasks.RemoveRepeatSchedule("same");
    turnFor(1100);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}
