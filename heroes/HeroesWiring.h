#pragma once

namespace Model {

// Fills the save manager's model hooks of the hero, captain, rune and coin-research models and the records'
// build-time hook. Called once where the application wires its layers, before the save manager wakes.
void InstallHeroesHooks();

} // namespace Model
