/*
 * Keeps one atomic count of seconds that Advance raises and both readings derive from.
 */
#include "platform/engine/ManualClock.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

ManualClock::ManualClock(std::int64_t wallStartMilliseconds)
    : m_wallStart(wallStartMilliseconds)
{
}

void ManualClock::Advance(double seconds)
{
    // Written as a negation so that NaN, for which every ordered comparison is false, is refused
    // too.
    if (!(seconds >= 0)) {
        throw std::invalid_argument("A clock cannot run backwards");
    }
    m_seconds.store(m_seconds.load() + seconds);
}

double ManualClock::Seconds() const
{
    return m_seconds.load();
}

std::int64_t ManualClock::WallMilliseconds() const
{
    return m_wallStart + std::llround(m_seconds.load() * 1000);
}

} // namespace Engine
