#pragma once

#include <memory>

namespace Platform {

// The game's random numbers. Dice, ranges and shuffles rely on exactly these bounds.
class Random {
public:
    virtual ~Random() = default;

    // A uniform integer in [min, max); min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A uniform float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;

    // The process-wide source: seeded from the system unless one has been installed.
    static Random& Instance();
    // Installs `source`; nullptr goes back to a fresh system-seeded source.
    static void SetInstance(std::unique_ptr<Random> source);
};

} // namespace Platform
