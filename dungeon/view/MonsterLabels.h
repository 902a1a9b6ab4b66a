#pragma once

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}

namespace View {

// The battle field's numbers and words over the monster: the title font with a dark outline-like shadow, so they
// read over any background.
struct MonsterLabels {
    static UI::Label& Make(Engine::GameObject& object, int fontSize, const char* colourHex);
};

} // namespace View
