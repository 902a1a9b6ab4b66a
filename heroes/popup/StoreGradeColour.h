#pragma once

#include <cstdint>

#include "engine/ui/Colour.h"

namespace View {

// The colour of a store's name by its class grade: red for A (2), blue for B (1), green for the others. The
// blue of B lies above 1 as given; drawing clamps it.
constexpr UI::Colour StoreGradeColour(std::int32_t grade)
{
    switch (grade) {
    case 2:
        return {1.0f, 0.105882354f, 0.12f, 1.0f};
    case 1:
        return {0.011764706f, 0.37254903f, 1.1333333f, 1.0f};
    default:
        return {0.21176471f, 0.50980395f, 0.19555555f, 1.0f};
    }
}

} // namespace View
