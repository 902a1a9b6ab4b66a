/*
 * Creates the town, hero and dungeon link objects in that order and destroys them in reverse, here
 * where their types are complete.
 */
#include "app/DataLinks.h"

#include "dungeon/link/DungeonDataLinks.h"
#include "heroes/link/HeroDataLinks.h"
#include "town/link/TownDataLinks.h"

namespace App {

DataLinks::DataLinks()
    : m_town(std::make_unique<Model::TownDataLinks>())
    , m_heroes(std::make_unique<Model::HeroDataLinks>())
    , m_dungeon(std::make_unique<Model::DungeonDataLinks>())
{
}

DataLinks::~DataLinks() = default;

} // namespace App
