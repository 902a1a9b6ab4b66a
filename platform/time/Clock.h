#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

// The clocks the game reads. Tests install a ManualClock so that nothing really waits.
class Clock {
public:
    virtual ~Clock() = default;

    // Local wall-clock time in milliseconds since 0001-01-01 00:00; jumps when the user changes the
    // clock or the time zone.
    virtual std::int64_t LocalWallMilliseconds() const = 0;
    // Milliseconds since an arbitrary start; never runs backwards.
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
