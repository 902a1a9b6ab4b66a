#pragma once

#include <deque>
#include <initializer_list>

#include "platform/random/Random.h"

namespace Platform {

// Hands out the draws it was given, in order, for tests that need exact outcomes.
// Running out of draws is an error rather than a silent value.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> ints);

    void PushInt(int value) { m_ints.push_back(value); }
    void PushFloat(float value) { m_floats.push_back(value); }
    bool Exhausted() const { return m_ints.empty() && m_floats.empty(); }

    // The next scripted integer (an empty range takes none and gives min, as the real source does);
    // throws std::logic_error when it lies outside [min, max).
    int Range(int min, int max) override;
    // The next scripted float; throws std::logic_error when it lies outside [min, max].
    float Range(float min, float max) override;

private:
    std::deque<int> m_ints;
    std::deque<float> m_floats;
};

} // namespace Platform
