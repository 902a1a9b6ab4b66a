#include "platform/time/ManualClock.h"

namespace Platform {

ManualClock::ManualClock(std::int64_t wallMilliseconds, std::int64_t steadyMilliseconds)
    : m_wall(wallMilliseconds)
    , m_steady(steadyMilliseconds)
{
}

void ManualClock::Advance(std::int64_t milliseconds)
{
    m_wall += milliseconds;
    m_steady += milliseconds;
}

} // namespace Platform
