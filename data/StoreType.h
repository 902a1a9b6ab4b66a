/*
 * Numbers the hero classes in two ranges, store classes and SS classes, and offers the same
 * numbers as plain int32 constants. The constants are derived from the enum, so a changed value is
 * made in the enum alone, while a new class needs an entry in both places. The marker values
 * between and after the ranges give the bounds that loops and range checks use.
 */
#pragma once

#include <cstdint>

namespace Model {

// The hero class. Store classes 0 .. 21 index the store records, store tables and hero skeletons; the SS classes
// 23 .. 30 have no store.
enum class StoreType : std::int32_t {
    // The store records are saved in the order of these numbers, so renumbering a class would hand
    // its saved store to another class.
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
    // The count of store classes, one past Alchemist, and not a class itself. It lies in neither
    // range: getSSClassStatus(22) returns null.
    NumberOfClass = 22,
    // Shares the value 23 with ShieldBearer, the first SS class, so the two compare equal and
    // cannot both be case labels of one switch.
    SSClassStart = 23,
    ShieldBearer = 23,
    Artillery = 24,
    LordOfTerror = 25,
    HighPriest = 26,
    DragonSlayer = 27,
    BeastFighter = 28,
    HighElfMagician = 29,
    Randomoner = 30,
    // One past the last SS class: the range 23 up to but not including 31 has 8 classes.
    EndOfSSClass = 31,
};

// The classes as the plain numbers that hero states, status records and tables carry.
namespace HeroClass {

// Being constexpr, it lets the constants below serve as case labels and array sizes.
constexpr std::int32_t Of(StoreType type)
{
    return static_cast<std::int32_t>(type);
}

inline constexpr std::int32_t Warrior = Of(StoreType::Warrior);
inline constexpr std::int32_t Magician = Of(StoreType::Magician);
inline constexpr std::int32_t Thief = Of(StoreType::Thief);
inline constexpr std::int32_t Archer = Of(StoreType::Archer);
inline constexpr std::int32_t Lancer = Of(StoreType::Lancer);
inline constexpr std::int32_t Witch = Of(StoreType::Witch);
inline constexpr std::int32_t Summoner = Of(StoreType::Summoner);
inline constexpr std::int32_t BlackMagician = Of(StoreType::BlackMagician);
inline constexpr std::int32_t Sorcerer = Of(StoreType::Sorcerer);
inline constexpr std::int32_t Knight = Of(StoreType::Knight);
inline constexpr std::int32_t Fighter = Of(StoreType::Fighter);
inline constexpr std::int32_t Necromancer = Of(StoreType::Necromancer);
inline constexpr std::int32_t Priest = Of(StoreType::Priest);
inline constexpr std::int32_t Paladin = Of(StoreType::Paladin);
inline constexpr std::int32_t ElfWarrior = Of(StoreType::ElfWarrior);
inline constexpr std::int32_t ElfArcher = Of(StoreType::ElfArcher);
inline constexpr std::int32_t Angel = Of(StoreType::Angel);
inline constexpr std::int32_t Devil = Of(StoreType::Devil);
inline constexpr std::int32_t Merchant = Of(StoreType::Merchant);
inline constexpr std::int32_t Gunner = Of(StoreType::Gunner);
inline constexpr std::int32_t WitchDocter = Of(StoreType::WitchDocter);
inline constexpr std::int32_t Alchemist = Of(StoreType::Alchemist);
inline constexpr std::int32_t NumberOfClass = Of(StoreType::NumberOfClass);
inline constexpr std::int32_t ShieldBearer = Of(StoreType::ShieldBearer);
inline constexpr std::int32_t Artillery = Of(StoreType::Artillery);
inline constexpr std::int32_t LordOfTerror = Of(StoreType::LordOfTerror);
inline constexpr std::int32_t HighPriest = Of(StoreType::HighPriest);
inline constexpr std::int32_t DragonSlayer = Of(StoreType::DragonSlayer);
inline constexpr std::int32_t BeastFighter = Of(StoreType::BeastFighter);
inline constexpr std::int32_t HighElfMagician = Of(StoreType::HighElfMagician);
inline constexpr std::int32_t Randomoner = Of(StoreType::Randomoner);
// The last bounds are inclusive, unlike the enum's markers: 22 - 1 = 21, Alchemist.
inline constexpr std::int32_t LastStoreClass = NumberOfClass - 1;
inline constexpr std::int32_t FirstSSClass = Of(StoreType::SSClassStart);
// 31 - 1 = 30, Randomoner, so a loop over the SS classes runs with <= from FirstSSClass.
inline constexpr std::int32_t LastSSClass = Of(StoreType::EndOfSSClass) - 1;

} // namespace HeroClass

} // namespace Model
