#pragma once

#include <atomic>

#include "platform/time/Clock.h"

namespace Platform {

// A clock that moves only when told to; Sleep advances it instead of waiting. The wall clock moves with it.
// Advanced on one thread, read on any.
class ManualClock final : public Clock {
public:
    // The default wall time lies in 2022, so date arithmetic in tests works on ordinary dates.
    explicit ManualClock(std::int64_t wallMilliseconds = 63800000000000, std::int64_t steadyMilliseconds = 0);

    std::int64_t LocalWallMilliseconds() const override;
    double SteadySeconds() const override { return static_cast<double>(m_nanoseconds.load()) / 1e9; }
    std::int64_t SteadyMilliseconds() const override { return m_nanoseconds.load() / 1'000'000; }
    void Sleep(int milliseconds) override { AdvanceMilliseconds(milliseconds); }

    // Both move forward (to the nearest nanosecond); throws std::invalid_argument for a negative step, as time
    // never runs backwards.
    void AdvanceSeconds(double seconds);
    void AdvanceMilliseconds(std::int64_t milliseconds);
    // Sets the wall clock alone, as a user changing the device's time does.
    void SetWall(std::int64_t wallMilliseconds);

private:
    void advance(std::int64_t nanoseconds);

    // Whole nanoseconds, so millisecond steps add up exactly.
    std::atomic<std::int64_t> m_nanoseconds;
    // The wall clock is this offset plus the steady milliseconds.
    std::atomic<std::int64_t> m_wallOffset;
};

} // namespace Platform
