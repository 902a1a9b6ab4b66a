#pragma once

#include <cstdint>

#include "platform/time/ManualClock.h"

namespace TestSupport {

// Installs a ManualClock as the process-wide clock while it lives, then goes back to the system clock.
class InstalledClock {
public:
    explicit InstalledClock(std::int64_t wallMilliseconds = 63800000000000, std::int64_t steadyMilliseconds = 0);
    ~InstalledClock();
    InstalledClock(const InstalledClock&) = delete;
    InstalledClock& operator=(const InstalledClock&) = delete;

    Platform::ManualClock& Clock() { return *m_clock; }

private:
    Platform::ManualClock* m_clock;
};

} // namespace TestSupport
