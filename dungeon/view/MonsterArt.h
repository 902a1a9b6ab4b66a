#pragma once

namespace View::MonsterArt {

// The pictures of the monster's bars and marks, the boss magics, the boss-reward choice and the level-clear
// banner, in an atlas of their own (assets/art/battleui).
constexpr const char* Atlas = "BattleUI";

} // namespace View::MonsterArt
