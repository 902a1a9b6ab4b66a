#include "app/GameLinks.h"

#include "app/TownLinks.h"

namespace App {

GameLinks::GameLinks()
    : m_town(std::make_unique<TownLinks>())
{
}

GameLinks::~GameLinks() = default;

} // namespace App
