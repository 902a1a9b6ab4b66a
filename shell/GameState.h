#pragma once

#include <cstdint>

namespace View {

// Where the player is: in the town, in the battle tower or in a world raid battle.
enum class GameState : std::int32_t { InTown = 0, InTower = 1, InWorldRaidBattle = 2, None = 3 };

} // namespace View
