#pragma once

#include <cstdint>
#include <random>

#include "platform/random/Random.h"

namespace Platform {

// A pseudo-random source that repeats its draws for the same seed.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed);
    // Seeded from the system's entropy source.
    SeededRandom();

    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937 m_engine;
};

} // namespace Platform
