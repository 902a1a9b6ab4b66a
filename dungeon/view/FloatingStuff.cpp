/*
 * Moves an object along a triangle wave read from the wall clock, so no phase is stored and
 * objects cannot drift apart.
 */
#include "dungeon/view/FloatingStuff.h"

#include "engine/Time.h"

namespace View {

float FloatingStuff::Offset(std::int64_t wallMilliseconds)
{
    constexpr std::int64_t half = PeriodMilliseconds / 2;
    std::int64_t t = wallMilliseconds % PeriodMilliseconds;
    // The remainder of a negative time is negative in C++; this brings it back into 0 to 1499.
    if (t < 0) {
        t += PeriodMilliseconds;
    }
    // Climbs for 750 ms, then falls: both 375 and 1125 give a share of 0.5, or 10 units.
    const float w = t < half ? static_cast<float>(t) / half : 1.0f - static_cast<float>(t - half) / half;
    return Height * w;
}

void FloatingStuff::LateUpdate()
{
    // The rest position is taken once; reading it every step would add the offset again and again.
    if (!m_bIsInit) {
        InitPosition = GetTransform().LocalPosition();
        m_bIsInit = true;
    }
    Engine::Vector3 at = InitPosition;
    at.y += Offset(Engine::Time::WallClockMilliseconds());
    GetTransform().SetLocalPosition(at);
}

} // namespace View
