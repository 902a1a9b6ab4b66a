#pragma once

#include <cstdint>

namespace Model {

// The hero class. Store classes 0 .. 21 index the store records, store tables and hero skeletons; the SS classes
// 23 .. 30 have no store.
enum class StoreType : std::int32_t {
    Warrior = 0,
    Magician = 1,
    Thief = 2,
    Archer = 3,
    Lancer = 4,
    Witch = 5,
    Summoner = 6,
    BlackMagician = 7,
    Sorcerer = 8,
    Knight = 9,
    Fighter = 10,
    Necromancer = 11,
    Priest = 12,
    Paladin = 13,
    ElfWarrior = 14,
    ElfArcher = 15,
    Angel = 16,
    Devil = 17,
    Merchant = 18,
    Gunner = 19,
    WitchDocter = 20,
    Alchemist = 21,
    NumberOfClass = 22,
    SSClassStart = 23,
    ShieldBearer = 23,
    Artillery = 24,
    LordOfTerror = 25,
    HighPriest = 26,
    DragonSlayer = 27,
    BeastFighter = 28,
    HighElfMagician = 29,
    Randomoner = 30,
    EndOfSSClass = 31,
};

} // namespace Model
