#pragma once

#include <cstdint>

namespace Model {

// The bit numbers of the saved package set: the packages and the part bits of the challenge packages.
// PackageItem names the same values: a package's number is its bit.
enum class PackageApplyStatus : std::int32_t {
    PKG_No1_Piece = 0,
    PKG_No2_WarriorOfHP = 1,
    PKG_No3_Challenge = 2,
    Step1 = 3,
    Step2 = 4,
    Step3 = 5,
    Step4 = 6,
    Challenge_1 = 7,
    Challenge_2 = 8,
    Challenge_3 = 9,
    Challenge_4 = 10,
    PKG_No4_BuffSet = 11,
    PKG_No5_Gold = 12,
    PKG_No6_Merchant = 13,
    PKG_No1_Piece_2 = 14,
    PKG_No2_HighMagician = 15,
    PKG_No2_MetalFighter = 16,
    PKG_No2_FastGunner = 17,
    PKG_No3_Challenge_2 = 18,
    PKG_TouchGold1 = 19,
    PKG_TouchGold2 = 20,
    PKG_TouchGold3 = 21,
    PKG_TouchGold4 = 22,
    PKG_TouchGold5 = 23,
    PKG_No3_Challenge_2_1 = 24,
    PKG_No3_Challenge_2_2 = 25,
    PKG_No3_Challenge_2_3 = 26,
    PKG_No3_Challenge_2_4 = 27,
    PKG_No3_Challenge_3 = 28,
    PKG_No3_Challenge_3_1 = 29,
    PKG_No3_Challenge_3_2 = 30,
    PKG_No3_Challenge_3_3 = 31,
    PKG_No3_Challenge_3_4 = 32,
    PKG_No7_UniqueHero1 = 33,
    PKG_No7_UniqueHero2 = 34,
    PKG_No7_UniqueHero3 = 35,
    PKG_No7_UniqueHero4 = 36,
    PKG_No7_UniqueHero5 = 37,
    PKG_No7_UniqueHero6 = 38,
    PKG_No7_UniqueHero7 = 39,
    PKG_No7_UniqueHero8 = 40,
    PKG_No7_UniqueHero9 = 41,
    PKG_No7_UniqueHero10 = 42,
    PKG_No7_UniqueHero11 = 43,
    PKG_Dungeon_Deco_1 = 44,
    NumberOfApplyStatus = 45,
};
using PackageItem = PackageApplyStatus;

} // namespace Model
