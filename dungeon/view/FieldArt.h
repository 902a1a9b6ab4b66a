#pragma once

#include "engine/GameObject.h"

namespace View {

// Where the battle field's pictures live and how they stack inside the town's scroll panel (TownArt): the field's
// looks (depths 25 to 27 in Prefab/Field/Looks) cover the town's road and ground where they run on past the
// village end; then its gates (28) and items (30), the captive's cage, the fighters, the drops (46) and the bars
// (62) and floating numbers (70) drawn over them, each in its template's layout file.
namespace FieldArt {

constexpr const char* Atlas = "Field";

constexpr int CageDepth = 34;
// The monster stands among the heroes (the town's walkers, TownArt::WalkerDepth), just behind them.
constexpr int MonsterDepth = 38;

// Raises every widget on and below `object` by `offset`, for parts built for another stack.
void RaiseDepth(Engine::GameObject& object, int offset);

} // namespace FieldArt
} // namespace View
