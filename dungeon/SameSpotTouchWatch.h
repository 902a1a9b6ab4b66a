#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace Model {

// Watches battle-field taps for an automated tapper: a tap on exactly the spot of two of the last 200 taps is
// suspicious, and suspicious taps kept up without a break for 20 minutes call for the block. A person's finger
// never lands on the same point to the last fraction of a unit, so honest play is not caught.
class SameSpotTouchWatch {
public:
    static constexpr std::size_t Capacity = 200;
    static constexpr std::int64_t ThroushouldForMacro = 1'200'000;
    static constexpr float SameSpotSquaredDistance = 1e-10f;

    // A tap at (x, y) in the field's space at wall-clock `nowMs`; true when the block is due. The history is then
    // emptied, so the watch starts over.
    bool Touch(float x, float y, std::int64_t nowMs);

private:
    struct Point {
        float x;
        float y;
    };

    std::deque<Point> m_touchPointQueue;
    std::int64_t continuous_doubt_period = 0;
};

} // namespace Model
