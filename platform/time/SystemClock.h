#pragma once

#include <cstdint>

namespace Platform {

// The two clocks the game reads outside the engine's frame time.
class SystemClock {
public:
    // Seconds since the process started, never running backwards and not scaled by the game's time scale.
    static double RealTimeSinceStart();
    // The device's wall clock in milliseconds since 1970-01-01 UTC; may jump when the user changes it.
    static std::int64_t WallClockMilliseconds();
};

} // namespace Platform
