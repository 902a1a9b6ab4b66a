#pragma once

namespace Model {

// The dungeon's difficulties; each keeps its own floor counter in the primary record.
enum class DungeonMode : int {
    Normal = 0,
    Hard = 1,
    Hell = 2,
};

} // namespace Model
