#pragma once

#include <atomic>

#include "platform/time/Clock.h"

namespace Platform {

// A clock that moves only when told to; Sleep advances it instead of waiting.
class ManualClock final : public Clock {
public:
    // The default wall time lies in 2022, so date arithmetic in tests works on ordinary dates.
    explicit ManualClock(std::int64_t wallMilliseconds = 63800000000000, std::int64_t steadyMilliseconds = 0);

    std::int64_t LocalWallMilliseconds() const override { return m_wall; }
    std::int64_t SteadyMilliseconds() const override { return m_steady; }
    void Sleep(int milliseconds) override { Advance(milliseconds); }

    // Moves both clocks forward.
    void Advance(std::int64_t milliseconds);
    // Sets the wall clock alone, as a user changing the device's time does.
    void SetWall(std::int64_t wallMilliseconds) { m_wall = wallMilliseconds; }

private:
    std::atomic<std::int64_t> m_wall;
    std::atomic<std::int64_t> m_steady;
};

} // namespace Platform
