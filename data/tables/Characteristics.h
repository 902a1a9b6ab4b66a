/*
 * Gives each monster trait value its own bit in a 32-bit word, so flags of different groups can be
 * joined with OR and tested with AND. Apart from three property flags, the groups run downwards:
 * attack type at the top, then orientation, property, size, look and grade. The static lookups
 * turn a plain table number into its flag; they share no state and can be called in any order.
 */
#pragma once

#include <cstdint>

namespace Model {

// Monster trait flags, one bit each, and their lookup from the numbers of the monster-kind table.
class Characteristics {
public:
    // The shift works on an unsigned 1 because bit 31 is the sign bit of int32_t. The result is
    // negative (-2147483648), so a test for this flag must compare with != 0, not with > 0.
    static constexpr std::int32_t ATT_AOE = static_cast<std::int32_t>(1u << 31);
    static constexpr std::int32_t ATT_ONE = static_cast<std::int32_t>(1u << 30);
    static constexpr std::int32_t ORIENT_SKY_ATT = static_cast<std::int32_t>(1u << 28);
    static constexpr std::int32_t ORIENT_LAND_ATT = static_cast<std::int32_t>(1u << 27);
    static constexpr std::int32_t ORIENT_SKY_DEF = static_cast<std::int32_t>(1u << 26);
    static constexpr std::int32_t ORIENT_LAND_DEF = static_cast<std::int32_t>(1u << 25);
    static constexpr std::int32_t ORIENT_SKY_EVA = static_cast<std::int32_t>(1u << 24);
    static constexpr std::int32_t ORIENT_LAND_EVA = static_cast<std::int32_t>(1u << 23);
    static constexpr std::int32_t PROPERTY_NEUTRAL = static_cast<std::int32_t>(1u << 21);
    static constexpr std::int32_t PROPERTY_FIRE = static_cast<std::int32_t>(1u << 20);
    static constexpr std::int32_t PROPERTY_WATER = static_cast<std::int32_t>(1u << 19);
    static constexpr std::int32_t PROPERTY_WOODEN = static_cast<std::int32_t>(1u << 18);
    static constexpr std::int32_t PROPERTY_DARK = static_cast<std::int32_t>(1u << 17);
    // These three sit outside the run of bits 21 to 17 that the other properties use: 29 and 22
    // lie on either side of the orientation bits, and 16 lies just above the sizes. A mask for the
    // whole property group has to be built from the named flags, not from one bit range.
    static constexpr std::int32_t PROPERTY_UNKNOWN1 = static_cast<std::int32_t>(1u << 29);
    static constexpr std::int32_t PROPERTY_UNKNOWN2 = static_cast<std::int32_t>(1u << 22);
    static constexpr std::int32_t PROPERTY_UNKNOWN3 = static_cast<std::int32_t>(1u << 16);
    static constexpr std::int32_t SIZE_SMALL = static_cast<std::int32_t>(1u << 15);
    static constexpr std::int32_t SIZE_MEDIUM = static_cast<std::int32_t>(1u << 14);
    static constexpr std::int32_t SIZE_HUGE = static_cast<std::int32_t>(1u << 13);
    static constexpr std::int32_t LOOK_ANIMAL = static_cast<std::int32_t>(1u << 11);
    static constexpr std::int32_t LOOK_HUMAN = static_cast<std::int32_t>(1u << 10);
    static constexpr std::int32_t LOOK_DEVIL = static_cast<std::int32_t>(1u << 9);
    static constexpr std::int32_t LOOK_PLANTS = static_cast<std::int32_t>(1u << 8);
    static constexpr std::int32_t GRADE_LOW = static_cast<std::int32_t>(1u << 6);
    static constexpr std::int32_t GRADE_MEDIUM = static_cast<std::int32_t>(1u << 5);
    static constexpr std::int32_t GRADE_HIGH = static_cast<std::int32_t>(1u << 4);
    static constexpr std::int32_t GRADE_HERO = static_cast<std::int32_t>(1u << 3);
    static constexpr std::int32_t GRADE_LEGEND = static_cast<std::int32_t>(1u << 2);
    static constexpr std::int32_t GRADE_MYTH = static_cast<std::int32_t>(1u << 1);

    // ATT_ONE for 1, ATT_AOE for any other number.
    static std::int32_t GET_ATT_TYPE(std::int32_t n);
    // The flag of a table number in its group's order; 0 for a number outside the group.
    static std::int32_t GET_ORIENT_TYPE(std::int32_t n);
    // Number 0 is the first flag, not an empty value: 0 gives PROPERTY_NEUTRAL (1 << 21 =
    // 2097152), 7 gives PROPERTY_UNKNOWN3 and 8 gives 0.
    static std::int32_t GET_PROPERTY_TYPE(std::int32_t n);
    static std::int32_t GET_SIZE_TYPE(std::int32_t n);
    static std::int32_t GET_LOOK_TYPE(std::int32_t n);
    static std::int32_t GET_GRADE_TYPE(std::int32_t n);
};

} // namespace Model
