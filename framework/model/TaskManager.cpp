#include "framework/model/TaskManager.h"

#include <memory>
#include <vector>

#include "platform/log/Log.h"

namespace QMModel {
namespace {

// Times the task thread by another clock while its idle turns really sleep: a hand-stepped clock's own Sleep
// would move it.
class TimedBy final : public Platform::Clock {
public:
    explicit TimedBy(const Platform::Clock& timing)
        : m_timing(timing)
    {
    }
    std::int64_t LocalWallMilliseconds() const override { return m_timing.LocalWallMilliseconds(); }
    double SteadySeconds() const override { return m_timing.SteadySeconds(); }
    std::int64_t SteadyMilliseconds() const override { return m_timing.SteadyMilliseconds(); }
    void Sleep(int milliseconds) override { Platform::Clock::System().Sleep(milliseconds); }

private:
    const Platform::Clock& m_timing;
};

struct Managers {
    std::mutex mutex;
    // The clocks threads were timed by, the last for the next thread; none: the system clock. Declared before the
    // managers, so that they outlive the threads joined when the process ends.
    std::vector<std::unique_ptr<TimedBy>> clocks;
    std::unique_ptr<TaskManager> current;
    // Terminated managers whose threads may still be finishing a job; joined when the process ends.
    std::vector<std::unique_ptr<TaskManager>> ending;
};

Managers& managers()
{
    // Made first so that it is destroyed last: the threads joined when the process ends still read it.
    [[maybe_unused]] static const Platform::Clock& clock = Platform::Clock::System();
    static Managers all;
    return all;
}

// The loop's clock differences and counters are 32-bit and wrap rather than overflow.
std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

TaskManager& TaskManager::Instance()
{
    auto& all = managers();
    const std::lock_guard lock(all.mutex);
    if (!all.current || !all.current->isRunning) {
        if (all.current) {
            all.ending.push_back(std::move(all.current));
        }
        Platform::Clock& clock
            = all.clocks.empty() ? Platform::Clock::System() : static_cast<Platform::Clock&>(*all.clocks.back());
        all.current = std::make_unique<TaskManager>(clock);
        TaskManager& manager = *all.current;
        manager.m_thread = std::thread([&manager] { manager.run(); });
    }
    return *all.current;
}

void TaskManager::UseClock(const Platform::Clock& timing)
{
    auto& all = managers();
    const std::lock_guard lock(all.mutex);
    all.clocks.push_back(std::make_unique<TimedBy>(timing));
}

TaskManager::TaskManager(Platform::Clock& clock)
    : m_clock(clock)
    , m_prev(clock.SteadyMilliseconds())
{
}

TaskManager::~TaskManager()
{
    Terminate();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool TaskManager::IsActivated() const
{
    auto& all = managers();
    const std::lock_guard lock(all.mutex);
    return isRunning && all.current.get() == this;
}

void TaskManager::Schedule(TaskJob action)
{
    const std::lock_guard lock(m_workLock);
    m_workQueue.push_back(std::move(action));
}

void TaskManager::RepeatSchedule(TaskJob action, std::string name, float interval)
{
    // Written so that NaN is refused too.
    if (!(interval > 0.5f)) {
        Platform::Log::Warning("Too short repeat Schedule interval(minimum 0.5 sec)");
        return;
    }
    const float milliseconds = interval * 1000.0f;
    const std::int32_t Interval = milliseconds >= 2147483647.0f ? INT32_MAX : static_cast<std::int32_t>(milliseconds);
    const std::lock_guard lock(m_repeatLock);
    m_repeatQueue.push_back(RepeatTask{std::move(name), Interval, 0, std::move(action)});
}

void TaskManager::RemoveRepeatSchedule(const std::string& name)
{
    const std::lock_guard lock(m_repeatLock);
    for (auto it = m_repeatQueue.begin(); it != m_repeatQueue.end(); ++it) {
        if (it->Name == name) {
            m_repeatQueue.erase(it);
            return;
        }
    }
}

void TaskManager::Terminate()
{
    isRunning = false;
}

void TaskManager::Turn()
{
    const std::int64_t now = m_clock.SteadyMilliseconds();
    const std::int64_t after = m_clock.SteadyMilliseconds();
    TaskJob job;
    {
        const std::lock_guard lock(m_workLock);
        if (!m_workQueue.empty()) {
            job = std::move(m_workQueue.front());
            m_workQueue.pop_front();
        }
    }
    {
        const std::lock_guard repeatLock(m_repeatLock);
        const std::int32_t delta = wrapped(now - m_prev);
        for (RepeatTask& task : m_repeatQueue) {
            task.CurDur = wrapped(std::int64_t{task.CurDur} + delta);
            if (task.CurDur >= task.Interval) {
                task.CurDur -= task.Interval;
                const std::lock_guard workLock(m_workLock);
                m_workQueue.push_front(task.Action);
            }
        }
    }
    if (job) {
        try {
            job();
        } catch (const std::exception& e) {
            Platform::Log::Error(e.what());
        } catch (...) {
            Platform::Log::Error("A background task failed with an unknown error");
        }
    } else {
        m_clock.Sleep(15);
    }
    m_prev = after;
}

void TaskManager::run()
{
    m_prev = m_clock.SteadyMilliseconds();
    while (isRunning) {
        Turn();
    }
    const std::lock_guard repeatLock(m_repeatLock);
    const std::lock_guard workLock(m_workLock);
    m_workQueue.clear();
    m_repeatQueue.clear();
}

} // namespace QMModel
