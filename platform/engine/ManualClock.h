#pragma once

#include <atomic>

#include "platform/engine/Clock.h"

namespace Engine {

// A clock that moves only when told, so headless runs and tests repeat exactly. The wall clock moves with it.
// Advanced on one thread, read on any.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallStartMilliseconds = 0);

    // Throws std::invalid_argument for a negative step: time never runs backwards.
    void Advance(double seconds);

    double Seconds() const override;
    std::int64_t WallMilliseconds() const override;

private:
    const std::int64_t m_wallStart;
    std::atomic<double> m_seconds{0};
};

} // namespace Engine
