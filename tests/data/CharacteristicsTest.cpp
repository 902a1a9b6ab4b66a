/*
 * Checks the lookups that turn a table number into a characteristic flag. One loop runs through
 * five groups, comparing each position with its named flag, and a single set collects the flags
 * across the groups to prove that no two share a bit. The attack type is tested apart, since its
 * lookup has a default where the others give 0.
 */
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/Characteristics.h"

using Model::Characteristics;

TEST(Characteristics, TableNumbersGiveTheirGroupsFlagsInOrderAndNothingOutside)
{
    // The position in flags is the table number passed to lookup, so the order of each list is
    // part of what is tested.
    const struct {
        const char* group;
        std::function<std::int32_t(std::int32_t)> lookup;
        std::vector<std::int32_t> flags;
    } groups[] = {
        {"orient", Characteristics::GET_ORIENT_TYPE,
            {Characteristics::ORIENT_SKY_ATT, Characteristics::ORIENT_LAND_ATT, Characteristics::ORIENT_SKY_DEF,
                Characteristics::ORIENT_LAND_DEF, Characteristics::ORIENT_SKY_EVA, Characteristics::ORIENT_LAND_EVA}},
        {"property", Characteristics::GET_PROPERTY_TYPE,
            {Characteristics::PROPERTY_NEUTRAL, Characteristics::PROPERTY_FIRE, Characteristics::PROPERTY_WATER,
                Characteristics::PROPERTY_WOODEN, Characteristics::PROPERTY_DARK, Characteristics::PROPERTY_UNKNOWN1,
                Characteristics::PROPERTY_UNKNOWN2, Characteristics::PROPERTY_UNKNOWN3}},
        {"size", Characteristics::GET_SIZE_TYPE,
            {Characteristics::SIZE_SMALL, Characteristics::SIZE_MEDIUM, Characteristics::SIZE_HUGE}},
        {"look", Characteristics::GET_LOOK_TYPE,
            {Characteristics::LOOK_ANIMAL, Characteristics::LOOK_HUMAN, Characteristics::LOOK_DEVIL,
                Characteristics::LOOK_PLANTS}},
        {"grade", Characteristics::GET_GRADE_TYPE,
            {Characteristics::GRADE_LOW, Characteristics::GRADE_MEDIUM, Characteristics::GRADE_HIGH,
                Characteristics::GRADE_HERO, Characteristics::GRADE_LEGEND, Characteristics::GRADE_MYTH}},
    };
    // Seeded with the two attack flags, which the loop does not visit, so a group flag that reuses
    // one of their bits fails as well.
    std::set<std::uint32_t> seen
        = {static_cast<std::uint32_t>(Characteristics::ATT_AOE), static_cast<std::uint32_t>(Characteristics::ATT_ONE)};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.group);
        for (std::size_t n = 0; n < group.flags.size(); ++n) {
            EXPECT_EQ(group.lookup(static_cast<std::int32_t>(n)), group.flags[n]) << n;
            const auto flag = static_cast<std::uint32_t>(group.flags[n]);
            // Clearing the lowest set bit of a single-bit value leaves zero: 8 & 7 is 0, while 6 &
            // 5 is 4.
            EXPECT_EQ(flag & (flag - 1), 0u) << "one bit";
            EXPECT_TRUE(seen.insert(flag).second) << "a bit of its own";
        }
        EXPECT_EQ(group.lookup(-1), 0);
        EXPECT_EQ(group.lookup(static_cast<std::int32_t>(group.flags.size())), 0);
    }
}

TEST(Characteristics, OnlyOneIsASingleTargetAttack)
{
    EXPECT_EQ(Characteristics::GET_ATT_TYPE(1), Characteristics::ATT_ONE);
    EXPECT_EQ(Characteristics::GET_ATT_TYPE(0), Characteristics::ATT_AOE);
    EXPECT_EQ(Characteristics::GET_ATT_TYPE(7), Characteristics::ATT_AOE);
    EXPECT_EQ(static_cast<std::uint32_t>(Characteristics::ATT_AOE), 0x80000000u);
    // With the last grade at 2, only bit 1 lies below it, so the grade flags cannot rise with
    // their table numbers.
    EXPECT_EQ(Characteristics::GRADE_MYTH, 2);
}
