/*
 * Integers and floats wait in two separate queues, so a test scripts each kind in its own order,
 * however the calls interleave.
 */
#include "platform/random/ScriptedRandom.h"

#include <stdexcept>
#include <string>

namespace Platform {

ScriptedRandom::ScriptedRandom(std::initializer_list<int> ints)
    : m_ints(ints)
{
}

int ScriptedRandom::Range(int min, int max)
{
    // Checked before the queue: with 5 scripted, Range(3, 3) gives 3 and leaves the 5.
    if (max <= min) {
        return min;
    }
    if (m_ints.empty()) {
        throw std::logic_error("No scripted integer draw left");
    }
    const int value = m_ints.front();
    // Removed before the bounds check, so a draw that throws is still used up.
    m_ints.pop_front();
    if (value < min || value >= max) {
        throw std::logic_error("Scripted draw " + std::to_string(value) + " outside [" + std::to_string(min) + ", "
            + std::to_string(max) + ")");
    }
    return value;
}

float ScriptedRandom::Range(float min, float max)
{
    if (m_floats.empty()) {
        throw std::logic_error("No scripted float draw left");
    }
    const float value = m_floats.front();
    m_floats.pop_front();
    if (value < min || value > max) {
        throw std::logic_error("Scripted float draw " + std::to_string(value) + " outside its range");
    }
    return value;
}

} // namespace Platform
