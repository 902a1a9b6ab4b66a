#pragma once

namespace Model {

// Fills the save manager's model hooks of the monster, battle and dungeon-item models. Called once where the
// application wires its layers, before the save manager wakes.
void InstallDungeonHooks();

} // namespace Model
