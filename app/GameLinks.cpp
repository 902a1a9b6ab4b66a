#include "app/GameLinks.h"

#include "app/DataLinks.h"
#include "app/ShellLinks.h"

namespace App {

GameLinks::GameLinks()
    : m_data(std::make_unique<DataLinks>())
    , m_shell(std::make_unique<ShellLinks>())
{
}

GameLinks::~GameLinks() = default;

} // namespace App
