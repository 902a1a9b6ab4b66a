#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "platform/time/Clock.h"

namespace QMModel {

// The game's one background thread: one-off jobs in order, and named repeat tasks every so many milliseconds.
// Each turn takes the first job, moves the repeat tasks that fell due to the front of the job list, then runs
// the job with no lock held (so a job may schedule more), or sleeps 15 ms when there was none. An error escaping
// a job is logged and the loop goes on.
// Lock order: the repeat list's lock, then the job list's; nothing takes them the other way round.
class TaskManager {
public:
    using TaskJob = std::function<void()>;

    struct RepeatTask {
        std::string Name;
        // Milliseconds.
        std::int32_t Interval = 0;
        // Milliseconds accumulated since the task last fell due.
        std::int32_t CurDur = 0;
        TaskJob Action;
    };

    // The running manager, called from the main thread. On first use, and once the last one was terminated, it
    // makes a new manager with empty lists and starts its thread on the system clock.
    static TaskManager& Instance();

    // Threads made from now on are timed by `timing` (a headless run's frame clock, which must outlive them),
    // so that repeat tasks follow the game's clock; they still sleep for real.
    static void UseClock(const Platform::Clock& timing);

    // A manager without a thread, whose turns the caller runs with Turn; the clock also does its sleeping.
    explicit TaskManager(Platform::Clock& clock);
    // Ends the thread, if any, after its current turn.
    ~TaskManager();
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // Running, and the manager Instance gives.
    bool IsActivated() const;
    void Schedule(TaskJob action);
    // interval in seconds; one of 0.5 s or less is refused with a log line.
    void RepeatSchedule(TaskJob action, std::string name, float interval);
    // Removes the first task of that name, if any.
    void RemoveRepeatSchedule(const std::string& name);
    // The thread finishes its current turn, a running job included, and ends; queued work is dropped.
    void Terminate();

    // One turn of the work loop, for managers without a thread.
    void Turn();

private:
    void run();

    Platform::Clock& m_clock;
    std::mutex m_workLock;
    std::deque<TaskJob> m_workQueue;
    std::mutex m_repeatLock;
    std::list<RepeatTask> m_repeatQueue;
    std::atomic<bool> isRunning{true};
    // The clock at the end of the last turn; used by the turning thread only.
    std::int64_t m_prev;
    std::thread m_thread;
};

} // namespace QMModel
