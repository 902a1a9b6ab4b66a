#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class AsyncSceneLoad;
class Wait;

// A routine that waits across frames: a coroutine that a component owns (Component::StartRoutine) and that
// suspends only on the waits below. Write it as a member function of its component, or as a free function
// taking its arguments by value; a capturing lambda would leave the routine pointing into a dead closure.
class Routine {
public:
    struct promise_type {
        std::function<bool()> resumeWhen;
        long frame = 0;
        long waitingSinceFrame = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { failure = std::current_exception(); }
        // Only engine waits may be awaited: anything else would suspend with nobody to resume it.
        Wait await_transform(Wait wait) noexcept;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the next step when the routine is new or its wait is over. Returns false once the routine has
    // finished; rethrows what escaped the step (the routine has then finished too).
    bool Resume(long frame);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle)
        : m_handle(handle)
    {
    }

    std::coroutine_handle<promise_type> m_handle;
};

// What a routine waits for: it resumes in the first later frame in which the condition holds.
class Wait {
public:
    explicit Wait(std::function<bool()> condition);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const noexcept { }

private:
    std::function<bool()> m_condition;
};

inline Wait Routine::promise_type::await_transform(Wait wait) noexcept
{
    return wait;
}

Wait NextFrame();
// Scaled seconds: stands still while the time scale is 0.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitUntil(std::function<bool()> condition);
// Until the background load has reached `progress` (0.9 = loaded and waiting for activation, 1 = active).
Wait WaitForSceneLoad(std::shared_ptr<const AsyncSceneLoad> load, float progress);

} // namespace Engine
