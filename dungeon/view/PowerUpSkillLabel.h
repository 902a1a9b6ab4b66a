#pragma once

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace View {

// One Necromancer power-up word: it starts a little left or right of its spot, rises, fades and goes.
class PowerUpSkillLabel final : public Engine::Component {
public:
    static constexpr float Jitter = 10;

    // A label like `model`, under the model's parent at the model's place.
    static Engine::GameObject& CloneOf(Engine::GameObject& model);
    void Finished();

protected:
    void Start() override;
};

} // namespace View
