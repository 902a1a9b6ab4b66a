/*
 * Numbers the research items from 0 without gaps, so a value can index an array and the closing
 * NumberOfItems can give its size.
 */
#pragma once

#include <cstdint>

namespace Model {

// The coin-research items of the laboratory.
enum class CoinResearch : std::int32_t {
    Dungeon = 0,
    BattleTower = 1,
    GreenDragon = 2,
    BlueDragon = 3,
    RedDragon = 4,
    GoldDragon = 5,
    MilliAttack = 6,
    RangeAttack = 7,
    PhysicalAttack = 8,
    MagicalAttack = 9,
    CaptainWeapon = 10,
    CaptainDamage = 11,
    CaptainHP = 12,
    CaptainDefence = 13,
    TouchGold = 14,
    NumberOfItems = 15,
};

} // namespace Model
