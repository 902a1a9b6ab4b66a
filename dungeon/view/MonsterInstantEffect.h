#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace View {

// The word that flies off the monster when its resistance takes the edge off a hit.
struct MonsterInstantEffect {
    static constexpr float LifeSeconds = 0.8f;

    static void Show(Engine::Transform& monster, const std::string& word);
};

} // namespace View
