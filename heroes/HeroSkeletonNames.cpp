/*
 * Turns hero classes and data rows into resource paths, and SkeletonName cuts such a path down to
 * the name of the packaged skeleton. Ordinary heroes take their names from the row, while unique
 * and SS heroes look theirs up by class number in two fixed tables.
 */
#include "heroes/HeroSkeletonNames.h"

#include <array>
#include <string_view>

#include "data/tables/ValorkeepDataRow.h"

namespace Model {

namespace {

// The position is the class number, so the order must not change, and the spelling goes into the
// path as it is.
constexpr std::array<const char*, 22> UniqueNames = {"UniqueWarrior", "UniqueMagician", "UniqueThief", "UniqueArcher",
    "UniqueLancer", "UniqueWitch", "UniqueSummoner", "UniqueBlackMagician", "UniqueSocerer", "UniqueKnight",
    "UniqueFighter", "UniqueNecromancer", "UniquePriest", "UniquePaladin", "UniqueElfWarrior", "UniqueElfArcher",
    "UniqueAngel", "UniqueDevil", "UniqueMerchant", "UniqueGunner", "UniqueWitchDoctor", "UniqueAlchemist"};
constexpr std::array<const char*, 8> SSClassNames = {"ShieldBearer", "Artillery", "LordOfTerror", "HighPriest",
    "DragonSlayer", "BeastFighter", "HighelfMagician", "Randomoner"};

} // namespace

std::string HeroSkeletonNames::HeroPrefab(const ValorkeepDataRow& row)
{
    return "Prefab/Heros/" + row.PrefabName;
}

std::string HeroSkeletonNames::HeroSkin(const ValorkeepDataRow& row)
{
    return row.SkinName;
}

std::string HeroSkeletonNames::UniqueHeroPrefab(std::int32_t type)
{
    const bool known = type >= 0 && type < static_cast<std::int32_t>(UniqueNames.size());
    return "Prefab/Heros/Unique/" + std::string(known ? UniqueNames[static_cast<std::size_t>(type)] : "");
}

std::string HeroSkeletonNames::SSClassHeroPrefab(std::int32_t type)
{
    // SS classes start at 23: class 25 reads entry 2, LordOfTerror. An unknown class yields the
    // bare folder path.
    const std::int32_t index = type - 23;
    const bool known = index >= 0 && index < static_cast<std::int32_t>(SSClassNames.size());
    return "Prefab/Heros/SSClass/" + std::string(known ? SSClassNames[static_cast<std::size_t>(index)] : "");
}

std::string HeroSkeletonNames::SkeletonName(const std::string& prefab)
{
    constexpr std::string_view Folder = "Prefab/";
    return prefab.starts_with(Folder) ? prefab.substr(Folder.size()) : prefab;
}

} // namespace Model
