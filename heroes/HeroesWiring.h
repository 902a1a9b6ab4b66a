#pragma once

namespace Model {

// Lets a store purchase in the town reach the heroes' generation and the hero model show its toasts. Called once
// where the application wires its layers. (The heroes' models reach the save manager and the land record through
// heroes/link/HeroDataLinks, the town reaches the heroes through app/TownLinks.)
void InstallHeroesHooks();

} // namespace Model
