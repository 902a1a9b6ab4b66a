/*
 * Numbers the products sold for real money from 0 to 48 without a gap, and gives their count both
 * as the closing enumerator and as a plain integer. The package catalogue ties a part of these
 * products to packages and their rewards.
 */
#pragma once

#include <cstdint>

namespace Model {

// The catalogue of products bought with real money.
enum class IAPProduct : std::int32_t {
    GEM_1 = 0,
    GEM_2 = 1,
    GEM_3 = 2,
    GEM_4 = 3,
    GEM_5 = 4,
    GEM_6 = 5,
    PACKAGE_NO1 = 6,
    PACKAGE_NO2 = 7,
    PACKAGE_NO3 = 8,
    PACKAGE_NO4 = 9,
    PACKAGE_NO5 = 10,
    PACKAGE_NO6 = 11,
    PACKAGE_HEROPIECE_1 = 12,
    PACKAGE_HEROPIECE_2 = 13,
    PACKAGE_HEROPIECE_3 = 14,
    PACKAGE_HEROPIECE_4 = 15,
    PACKAGE_NO1_2 = 16,
    PACKAGE_NO2_C2 = 17,
    PACKAGE_NO2_B1 = 18,
    PACKAGE_NO2_A1 = 19,
    PACKAGE_NO3_2 = 20,
    PACKAGE_TOUCHGOLD_1 = 21,
    PACKAGE_TOUCHGOLD_2 = 22,
    PACKAGE_TOUCHGOLD_3 = 23,
    PACKAGE_TOUCHGOLD_4 = 24,
    PACKAGE_TOUCHGOLD_5 = 25,
    PACKAGE_NO3_3 = 26,
    // The eleven PACKAGE_NO7 values must stay consecutive: the catalogue reaches the k-th by
    // adding k - 1 to this one, so the eleventh is 27 + 10 = 37.
    PACKAGE_NO7_1 = 27,
    PACKAGE_NO7_2 = 28,
    PACKAGE_NO7_3 = 29,
    PACKAGE_NO7_4 = 30,
    PACKAGE_NO7_5 = 31,
    PACKAGE_NO7_6 = 32,
    PACKAGE_NO7_7 = 33,
    PACKAGE_NO7_8 = 34,
    PACKAGE_NO7_9 = 35,
    PACKAGE_NO7_10 = 36,
    PACKAGE_NO7_11 = 37,
    PACKAGE_RAID_1 = 38,
    PACKAGE_RAID_2 = 39,
    PACKAGE_DUNGEON_DECO_1 = 40,
    EVENT_PACKAGE_GEM_1 = 41,
    EVENT_PACKAGE_GEM_2 = 42,
    EVENT_PACKAGE_GEM_3 = 43,
    EVENT_PACKAGE_SOULSTONE_1 = 44,
    EVENT_PACKAGE_SOULSTONE_2 = 45,
    EVENT_PACKAGE_SOULSTONE_3 = 46,
    EVENT_PACKAGE_GOLD = 47,
    EVENT_PACKAGE_FAME = 48,
    NUMBER_OF_PRODUCTS = 49,
};

// The same count as an integer, since a scoped enumerator does not convert by itself.
inline constexpr std::int32_t NUMBER_OF_PRODUCTS = static_cast<std::int32_t>(IAPProduct::NUMBER_OF_PRODUCTS);

} // namespace Model
