#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace View {

// The particles of a touch bonus: they go 3 s after they start.
class TouchBonusEffect : public Engine::Component {
public:
    static constexpr float LifeSeconds = 3;

    Engine::GameObject* Particle = nullptr;

protected:
    void Start() override;

private:
    Engine::Routine removeLater();
};

} // namespace View
