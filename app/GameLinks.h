#pragma once

#include <memory>

namespace App {

class AchievementLinks;
class DataLinks;
class DungeonLinks;
class MissionsLinks;
class RaidFightLinks;
class RankingLinks;
class RaidViewLinks;
class ServicesLinks;
class ShellLinks;
class ShopLinks;
class ShopViewLinksA;
class ShopViewLinksB;
class TowerLinks;
class TowerViewLinks;
class TownLinks;
class TutorialLinks;

// Every upward link of the game, composed once: each layer's implementations of the links the layers below it
// own, installed for the life of this object (the whole run). A link of a subsystem not built yet stays Null;
// tests/app/GameWiringTest lists those.
class GameLinks {
public:
    GameLinks();
    ~GameLinks();
    GameLinks(const GameLinks&) = delete;
    GameLinks& operator=(const GameLinks&) = delete;

private:
    std::unique_ptr<DataLinks> m_data;
    std::unique_ptr<ShellLinks> m_shell;
    std::unique_ptr<TownLinks> m_town;
    std::unique_ptr<DungeonLinks> m_dungeon;
    std::unique_ptr<ShopLinks> m_shop;
    std::unique_ptr<ShopViewLinksB> m_shopViewsB;
    std::unique_ptr<ServicesLinks> m_services;
    std::unique_ptr<ShopViewLinksA> m_shopViewsA;
    std::unique_ptr<MissionsLinks> m_missions;
    std::unique_ptr<RankingLinks> m_rankings;
    std::unique_ptr<AchievementLinks> m_achievements;
    std::unique_ptr<TowerLinks> m_tower;
    std::unique_ptr<RaidViewLinks> m_raidViews;
    std::unique_ptr<RaidFightLinks> m_raidFight;
    std::unique_ptr<TowerViewLinks> m_towerViews;
    std::unique_ptr<TutorialLinks> m_tutorial;
};

} // namespace App
