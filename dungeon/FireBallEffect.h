#pragma once

#include <functional>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace UI {
class TweenPosition;
}

namespace View {

// The magician's fireball (and the big one): it flies from one point to another under its parent over a given
// time, bursts into an explosion where it lands, runs its completion action and goes.
class FireBallEffect final : public Engine::Component {
public:
    using Handler = std::function<void()>;

    static FireBallEffect& Make(
        Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete);
    static FireBallEffect& MakeBigOne(
        Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete);
    // Gives a fireball effect's template its flight.
    static void Equip(Engine::GameObject& root);

    bool IsBig() const { return bigOne; }

private:
    static FireBallEffect& make(Engine::Transform* parent, bool big, Engine::Vector3 from, Engine::Vector3 to,
        float duration, Handler complete);
    void arrive();

    UI::TweenPosition* TweenPos = nullptr;
    Handler m_completeHandler;
    bool bigOne = false;
};

} // namespace View
