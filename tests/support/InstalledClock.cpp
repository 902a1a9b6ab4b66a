/*
 * Hands a manual clock over to the process-wide slot, keeping a plain pointer for stepping it, and
 * empties that slot again on destruction.
 */
#include "tests/support/InstalledClock.h"

#include <memory>

namespace TestSupport {

InstalledClock::InstalledClock(std::int64_t wallMilliseconds, std::int64_t steadyMilliseconds)
{
    auto clock = std::make_unique<Platform::ManualClock>(wallMilliseconds, steadyMilliseconds);
    m_clock = clock.get();
    Platform::Clock::SetInstance(std::move(clock));
}

InstalledClock::~InstalledClock()
{
    Platform::Clock::SetInstance(nullptr);
}

} // namespace TestSupport
