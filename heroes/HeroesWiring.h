#pragma once

namespace Model {

// Lets the town reach the heroes' generation, toasts and growth rate, and opens the heroes' popups from the town.
// Called once where the application wires its layers. (The heroes' models reach the save manager and the land
// record through heroes/link/HeroDataLinks.)
void InstallHeroesHooks();
// The captain's house and the S-class store in the town open their popups (part of InstallHeroesHooks).
void InstallTownBuildingPopups();

} // namespace Model
