#pragma once

#include <vector>

#include "engine/Component.h"

namespace UI {
class Sprite;
}

namespace Shell {

class SceneParts;

// The spinner shown while the next scene comes in: a ring of coins whose brightest coin runs round in real
// time, so it turns even while game time stands still.
class LoadingIndicator : public Engine::Component {
public:
    static constexpr int Coins = 8;
    // Seconds per turn.
    static constexpr float TurnTime = 0.8f;

    // Puts the ring of coins under `object` and the indicator on it.
    static LoadingIndicator& Build(SceneParts& parts, Engine::GameObject& object, int depth);

protected:
    void Update() override;

private:
    std::vector<UI::Sprite*> m_coins;
};

} // namespace Shell
