#include "app/GameWiring.h"

#include "heroes/HeroesWiring.h"

namespace App {

void InstallGameWiring()
{
    Model::InstallHeroesHooks();
}

} // namespace App
