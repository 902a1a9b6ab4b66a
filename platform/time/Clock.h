#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

// The clocks the game reads: the engine's frame and real time, the task thread's turns and the wall-clock
// throttles. Headless runs and tests install a ManualClock, so nothing really waits and every run repeats.
class Clock {
public:
    virtual ~Clock() = default;

    // Local wall-clock time in milliseconds since 0001-01-01 00:00; jumps when the user changes the
    // clock or the time zone.
    virtual std::int64_t LocalWallMilliseconds() const = 0;
    // Time since an arbitrary start, the same on both scales; never runs backwards.
    virtual double SteadySeconds() const = 0;
    virtual std::int64_t SteadyMilliseconds() const = 0;
    virtual void Sleep(int milliseconds) = 0;

    // The clock the game uses: the system clock unless one has been installed.
    static Clock& Instance();
    // Installs `clock` as the process-wide clock; nullptr goes back to the system clock.
    static void SetInstance(std::unique_ptr<Clock> clock);
    // The real clock, whatever is installed; background threads that must really wait use it.
    static Clock& System();
};

} // namespace Platform
