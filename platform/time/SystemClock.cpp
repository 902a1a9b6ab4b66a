/*
 * Reads elapsed time from the steady clock and calendar time from the system clock.
 */
#include "platform/time/SystemClock.h"

#include <chrono>

namespace Platform {
namespace {
// Set during static initialisation, so times count from start-up, not from the first call.
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();
} // namespace

double SystemClock::RealTimeSinceStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

std::int64_t SystemClock::WallClockMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace Platform
