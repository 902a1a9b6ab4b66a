#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Colour.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// Where the battle field's pictures live and how they stack inside the town's scroll panel (TownArt): the field's
// looks cover the town's road and ground where they run on past the village end; then its gates and items, the
// fighters, the drops and the bars drawn over them.
namespace FieldArt {

constexpr const char* Atlas = "Field";

constexpr int BackgroundDepth = 25;
constexpr int BossLookDepth = 26;
constexpr int FieldEffectDepth = 27;
constexpr int GateDepth = 28;
constexpr int ItemDepth = 30;
constexpr int CageDepth = 34;
// The monster stands among the heroes (the town's walkers, TownArt::WalkerDepth), just behind them.
constexpr int MonsterDepth = 38;
constexpr int DropDepth = 46;
constexpr int BarDepth = 62;
constexpr int FloatingDepth = 70;

constexpr UI::Colour LightText{1.0f, 0.97f, 0.88f, 1};
constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};

// A new child of `parent` at a local position.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, float x = 0, float y = 0);
constexpr const char* UIAtlas = "UI";

// A sprite at its own size, on a new child.
UI::Sprite& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite, float x, float y,
    int depth, const std::string& atlas = Atlas);
// A label in the language's font on a new child, growing with its text.
UI::Label& AddText(Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, float x,
    float y, int depth);
// Raises every widget on and below `object` by `offset`, for parts built for another stack.
void RaiseDepth(Engine::GameObject& object, int offset);

} // namespace FieldArt
} // namespace View
