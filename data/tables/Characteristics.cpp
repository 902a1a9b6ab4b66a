/*
 * Turns the small trait numbers of a monster kind into single-bit flags. Each group except the
 * attack type keeps its flags in a constant array whose order is the numbering of the table, and
 * one shared bounds-checked lookup picks the element. Reordering an array therefore changes what
 * the table numbers mean.
 */
#include "data/tables/Characteristics.h"

#include <array>

namespace Model {
namespace {

template <std::size_t N> std::int32_t flagAt(const std::array<std::int32_t, N>& flags, std::int32_t n)
{
    // The sign test comes before the cast, since a negative number cast to size_t becomes a huge
    // index. With the three size flags, 2 gives SIZE_HUGE, while 3 and -1 give 0, a value with no
    // bit set.
    return n >= 0 && static_cast<std::size_t>(n) < N ? flags[static_cast<std::size_t>(n)] : 0;
}

} // namespace

std::int32_t Characteristics::GET_ATT_TYPE(std::int32_t n)
{
    return n == 1 ? ATT_ONE : ATT_AOE;
}

std::int32_t Characteristics::GET_ORIENT_TYPE(std::int32_t n)
{
    static constexpr std::array flags
        = {ORIENT_SKY_ATT, ORIENT_LAND_ATT, ORIENT_SKY_DEF, ORIENT_LAND_DEF, ORIENT_SKY_EVA, ORIENT_LAND_EVA};
    return flagAt(flags, n);
}

std::int32_t Characteristics::GET_PROPERTY_TYPE(std::int32_t n)
{
    static constexpr std::array flags = {PROPERTY_NEUTRAL, PROPERTY_FIRE, PROPERTY_WATER, PROPERTY_WOODEN,
        PROPERTY_DARK, PROPERTY_UNKNOWN1, PROPERTY_UNKNOWN2, PROPERTY_UNKNOWN3};
    return flagAt(flags, n);
}

std::int32_t Characteristics::GET_SIZE_TYPE(std::int32_t n)
{
    static constexpr std::array flags = {SIZE_SMALL, SIZE_MEDIUM, SIZE_HUGE};
    return flagAt(flags, n);
}

std::int32_t Characteristics::GET_LOOK_TYPE(std::int32_t n)
{
    static constexpr std::array flags = {LOOK_ANIMAL, LOOK_HUMAN, LOOK_DEVIL, LOOK_PLANTS};
    return flagAt(flags, n);
}

std::int32_t Characteristics::GET_GRADE_TYPE(std::int32_t n)
{
    static constexpr std::array flags = {GRADE_LOW, GRADE_MEDIUM, GRADE_HIGH, GRADE_HERO, GRADE_LEGEND, GRADE_MYTH};
    return flagAt(flags, n);
}

} // namespace Model
