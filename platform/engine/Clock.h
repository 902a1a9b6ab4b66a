#pragma once

#include <cstdint>

namespace Engine {

// Where the engine reads time: the system clock in a window, a hand-stepped clock headless and in tests.
// Read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic seconds from an arbitrary origin.
    virtual double Seconds() const = 0;
    // The wall clock in milliseconds since 1970.
    virtual std::int64_t WallMilliseconds() const = 0;
};

} // namespace Engine
