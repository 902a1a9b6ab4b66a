#pragma once

#include "dungeon/EffectType.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace View {

// The one factory of visual effects: the effect of a kind from its resource, under a parent, at scale 1. In
// optimise mode the cosmetic kinds are not made; a caller that adjusts the effect it got checks it was made.
class EffectManager {
public:
    // At local position (x, y, z). Null in optimise mode for the cosmetic kinds. Throws std::invalid_argument for
    // a kind outside the kinds and std::runtime_error when the kind's resource is missing.
    static Engine::GameObject* MakeEffect(
        Model::EffectType type, float x, float y, float z, Engine::Transform* parent);
    // At the resource's own position; without a parent the effect stays at the scene's root.
    static Engine::GameObject* MakeEffect(Model::EffectType type, Engine::Transform* parent);
};

} // namespace View
