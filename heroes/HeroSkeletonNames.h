#pragma once

#include <cstdint>
#include <string>

namespace Model {

class ValorkeepDataRow;

// The resource paths and skins of the hero skeletons.
struct HeroSkeletonNames {
    static constexpr const char* NovicePrefab = "Prefab/Heros/Novice";
    // The captain; its skins are the costumes' (SuperHeroModel::SuperHeroCostumeSkinName).
    static constexpr const char* SuperHeroPrefab = "Prefab/Heros/SuperHero";
    // "Prefab/Heros/" + the row's PrefabName; the skin is the row's SkinName.
    static std::string HeroPrefab(const ValorkeepDataRow& row);
    static std::string HeroSkin(const ValorkeepDataRow& row);
    // "Prefab/Heros/Unique/" + the class's unique name; empty for a class outside 0 .. 21.
    static std::string UniqueHeroPrefab(std::int32_t type);
    // "Prefab/Heros/SSClass/" + the SS name; empty for a class outside 23 .. 30.
    static std::string SSClassHeroPrefab(std::int32_t type);
    // The packaged skeleton a resource path names, for Skeletal::SkeletonAnimation::SetSkeleton: the path
    // without its "Prefab/" ("Heros/Warrior").
    static std::string SkeletonName(const std::string& prefab);
};

} // namespace Model
