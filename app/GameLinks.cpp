/*
 * Creates one heap object per group of links and drops them in reverse order at the end. If one
 * constructor throws, the groups already made are destroyed again.
 */
#include "app/GameLinks.h"

#include "app/AchievementLinks.h"
#include "app/DataLinks.h"
#include "app/DungeonLinks.h"
#include "app/MissionsLinks.h"
#include "app/RaidFightLinks.h"
#include "app/RaidViewLinks.h"
#include "app/RankingLinks.h"
#include "app/ServicesLinks.h"
#include "app/ShellLinks.h"
#include "app/ShopLinks.h"
#include "app/ShopViewLinksA.h"
#include "app/ShopViewLinksB.h"
#include "app/TowerLinks.h"
#include "app/TowerViewLinks.h"
#include "app/TownLinks.h"
#include "app/TutorialLinks.h"

namespace App {

// The order comes from the member declarations in the header, so to change it, move the member
// there and its line here.
GameLinks::GameLinks()
    : m_data(std::make_unique<DataLinks>())
    , m_shell(std::make_unique<ShellLinks>())
    , m_town(std::make_unique<TownLinks>())
    , m_dungeon(std::make_unique<DungeonLinks>())
    , m_shop(std::make_unique<ShopLinks>())
    , m_shopViewsB(std::make_unique<ShopViewLinksB>())
    , m_services(std::make_unique<ServicesLinks>())
    , m_shopViewsA(std::make_unique<ShopViewLinksA>())
    , m_missions(std::make_unique<MissionsLinks>())
    , m_rankings(std::make_unique<RankingLinks>())
    , m_achievements(std::make_unique<AchievementLinks>())
    , m_tower(std::make_unique<TowerLinks>())
    , m_raidViews(std::make_unique<RaidViewLinks>())
    , m_raidFight(std::make_unique<RaidFightLinks>())
    , m_towerViews(std::make_unique<TowerViewLinks>())
    , m_tutorial(std::make_unique<TutorialLinks>())
{
}

// Defaulted here because unique_ptr needs the full types to delete them, and the header only
// declares them.
GameLinks::~GameLinks() = default;

} // namespace App
