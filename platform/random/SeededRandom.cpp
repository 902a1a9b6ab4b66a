#include "platform/random/SeededRandom.h"

namespace Platform {

SeededRandom::SeededRandom(std::uint32_t seed)
    : m_engine(seed)
{
}

SeededRandom::SeededRandom()
    : m_engine(std::random_device{}())
{
}

int SeededRandom::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(m_engine);
}

float SeededRandom::Range(float min, float max)
{
    // 2^24 steps from 0 to 1 inclusive: every step is exact in single precision, and both ends occur.
    constexpr std::uint32_t steps = 1u << 24;
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, steps)(m_engine);
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(steps));
}

} // namespace Platform
