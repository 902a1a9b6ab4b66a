/*
 * Runs the shared TaskManager with its real background thread. Jobs report back through promises,
 * and the test thread waits on them with a time limit, so a stuck thread fails the test instead of
 * hanging it. Both tests finish with Terminate, after which Instance hands out a new manager.
 */
#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "framework/model/TaskManager.h"

using QMModel::TaskManager;

namespace {

// Generous: these waits end as soon as the thread has done its work.
constexpr auto kBound = std::chrono::seconds(20);

} // namespace

TEST(TaskManagerConcurrency, JobsAndRepeatTasksRunOnTheBackgroundThread)
{
    TaskManager& tasks = TaskManager::Instance();
    EXPECT_TRUE(tasks.IsActivated());
    std::promise<std::thread::id> jobThread;
    tasks.Schedule([&] { jobThread.set_value(std::this_thread::get_id()); });
    auto ranOn = jobThread.get_future();
    ASSERT_EQ(ranOn.wait_for(kBound), std::future_status::ready);
    EXPECT_NE(ranOn.get(), std::this_thread::get_id());

    std::promise<void> fired;
    // After this line only the task touches the flag, so it needs no lock. It keeps a further run
    // from calling set_value twice, which would throw.
    bool once = false;
    tasks.RepeatSchedule(
        [&] {
            if (!once) {
                once = true;
                // A job may take the repeat list's lock while the main thread uses both lists.
                tasks.RemoveRepeatSchedule("fast");
                fired.set_value();
            }
        },
        "fast", 0.51f);
    // Adds to and removes from both lists while the background thread may be working on them. The
    // 60 s tasks are gone long before they are due.
    for (int i = 0; i < 100; ++i) {
        tasks.Schedule([] {});
        tasks.RepeatSchedule([] {}, "other", 60.0f);
        tasks.RemoveRepeatSchedule("other");
    }
    ASSERT_EQ(fired.get_future().wait_for(kBound), std::future_status::ready);
    tasks.Terminate();
}

TEST(TaskManagerConcurrency, TerminateLetsTheRunningJobFinishAndInstanceStartsAnew)
{
    TaskManager& old = TaskManager::Instance();
    std::promise<void> started;
    std::promise<void> release;
    std::promise<void> finished;
    old.Schedule([&] {
        started.set_value();
        release.get_future().wait();
        finished.set_value();
    });
    ASSERT_EQ(started.get_future().wait_for(kBound), std::future_status::ready);
    // The job is still blocked on release, which this thread sets further down, so Terminate would
    // hang here if it waited for the job.
    old.Terminate();
    EXPECT_FALSE(old.IsActivated());

    TaskManager& fresh = TaskManager::Instance();
    EXPECT_NE(&fresh, &old);
    EXPECT_TRUE(fresh.IsActivated());
    std::promise<void> ranOnFresh;
    fresh.Schedule([&] { ranOnFresh.set_value(); });
    // The old job is still blocking its thread, so this one can only run if the new manager has a
    // thread of its own.
    ASSERT_EQ(ranOnFresh.get_future().wait_for(kBound), std::future_status::ready);

    release.set_value();
    ASSERT_EQ(finished.get_future().wait_for(kBound), std::future_status::ready);
    fresh.Terminate();
}
