/*
 * Compares each tap with the stored ones before storing it, so a tap never matches itself.
 */
#include "dungeon/SameSpotTouchWatch.h"

namespace Model {

bool SameSpotTouchWatch::Touch(float x, float y, std::int64_t nowMs)
{
    int matches = 0;
    for (const Point& stored : m_touchPointQueue) {
        const float dx = stored.x - x;
        const float dy = stored.y - y;
        if (dx * dx + dy * dy < SameSpotSquaredDistance && ++matches == 2) {
            break;
        }
    }
    if (m_touchPointQueue.size() == Capacity) {
        m_touchPointQueue.pop_front();
    }
    m_touchPointQueue.push_back({x, y});
    // An unsuspicious tap restarts the clock, so the period runs from the last such tap.
    if (matches < 2) {
        continuous_doubt_period = nowMs;
        return false;
    }
    if (nowMs - continuous_doubt_period < ThroushouldForMacro) {
        return false;
    }
    // With no history left, the next tap matches nothing and restarts the clock.
    m_touchPointQueue.clear();
    return true;
}

} // namespace Model
