#include "app/GameLinks.h"

#include "app/DungeonLinks.h"

namespace App {

GameLinks::GameLinks()
    : m_dungeon(std::make_unique<DungeonLinks>())
{
}

GameLinks::~GameLinks() = default;

} // namespace App
