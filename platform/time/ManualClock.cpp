/*
 * Keeps simulated time as steady nanoseconds plus a wall offset; both Advance methods check the
 * step and move the one counter, which carries both clocks along.
 */
#include "platform/time/ManualClock.h"

#include <cmath>
#include <stdexcept>

namespace Platform {

ManualClock::ManualClock(std::int64_t wallMilliseconds, std::int64_t steadyMilliseconds)
    : m_nanoseconds(steadyMilliseconds * 1'000'000)
    , m_wallOffset(wallMilliseconds - steadyMilliseconds)
{
}

std::int64_t ManualClock::LocalWallMilliseconds() const { return m_wallOffset.load() + SteadyMilliseconds(); }

void ManualClock::AdvanceSeconds(double seconds)
{
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0)) {
        throw std::invalid_argument("A clock cannot run backwards");
    }
    advance(std::llround(seconds * 1e9));
}

void ManualClock::AdvanceMilliseconds(std::int64_t milliseconds)
{
    if (milliseconds < 0) {
        throw std::invalid_argument("A clock cannot run backwards");
    }
    advance(milliseconds * 1'000'000);
}

void ManualClock::advance(std::int64_t nanoseconds) { m_nanoseconds.store(m_nanoseconds.load() + nanoseconds); }

// Subtracting the steady time makes the next wall reading equal wallMilliseconds while the steady
// clock stays put.
void ManualClock::SetWall(std::int64_t wallMilliseconds) { m_wallOffset.store(wallMilliseconds - SteadyMilliseconds()); }

} // namespace Platform
