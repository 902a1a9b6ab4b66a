#include "app/GameLinks.h"

#include "app/DataLinks.h"

namespace App {

GameLinks::GameLinks()
    : m_data(std::make_unique<DataLinks>())
{
}

GameLinks::~GameLinks() = default;

} // namespace App
