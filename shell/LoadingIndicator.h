#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace UI {
class Sprite;
}

namespace Shell {

// The spinner shown while the next scene comes in: a ring of coins whose brightest coin runs round in real
// time, so it turns even while game time stands still.
class LoadingIndicator : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/Scene/LoadingIndicator";
    static constexpr int Coins = 8;
    // Seconds per turn.
    static constexpr float TurnTime = 0.8f;

    // The spinner made under `place`.
    static LoadingIndicator& Make(Engine::GameObject& place);

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<UI::Sprite*, Coins> m_coins{};
};

} // namespace Shell
