/*
 * Drives coroutines one step per call. Awaiting a Wait moves its condition into the promise, and
 * Resume polls it there before running the next step. The Routine owns the coroutine frame and
 * destroys it, finished or not.
 */
#include "engine/Routine.h"

#include <stdexcept>
#include <utility>

#include "engine/AsyncSceneLoad.h"
#include "engine/Time.h"

namespace Engine {

Routine::Routine(Routine&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle) {
        m_handle.destroy();
    }
}

bool Routine::Resume(long frame)
{
    if (!m_handle || m_handle.done()) {
        return false;
    }
    promise_type& promise = m_handle.promise();
    if (promise.resumeWhen) {
        // A wait begun in frame 10 is not polled by another Resume(10); the first poll comes with
        // frame 11.
        if (frame <= promise.waitingSinceFrame || !promise.resumeWhen()) {
            return true;
        }
        // Cleared before resuming, because the step may store its next wait here.
        promise.resumeWhen = nullptr;
    }
    promise.frame = frame;
    m_handle.resume();
    if (promise.failure) {
        // The exception has already brought the coroutine to its final suspend point, so a later
        // Resume returns false.
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    }
    return !m_handle.done();
}

Wait::Wait(std::function<bool()> condition)
    : m_condition(std::move(condition))
{
    if (!m_condition) {
        throw std::invalid_argument("A wait needs a condition");
    }
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine)
{
    Routine::promise_type& promise = routine.promise();
    promise.resumeWhen = std::move(m_condition);
    promise.waitingSinceFrame = promise.frame;
}

Wait NextFrame()
{
    return Wait([] { return true; });
}

Wait WaitForSeconds(float seconds)
{
    // Each poll takes off one frame's time: 0.05 seconds at 0.02 a frame leaves 0.03, 0.01, then
    // -0.01, and ends at the third poll.
    return Wait([remaining = static_cast<double>(seconds)]() mutable {
        remaining -= Time::DeltaTime();
        return remaining <= 0;
    });
}

Wait WaitForSecondsRealtime(float seconds)
{
    return Wait([until = Time::RealtimeSinceStartup() + seconds] { return Time::RealtimeSinceStartup() >= until; });
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

Wait WaitForSceneLoad(std::shared_ptr<const AsyncSceneLoad> load, float progress)
{
    return Wait([load = std::move(load), progress] { return load->Progress() >= progress; });
}

} // namespace Engine
