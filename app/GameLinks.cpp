#include "app/GameLinks.h"

#include "app/ShellLinks.h"

namespace App {

GameLinks::GameLinks()
    : m_shell(std::make_unique<ShellLinks>())
{
}

GameLinks::~GameLinks() = default;

} // namespace App
