#pragma once

#include "engine/Input.h"
#include "platform/math/Vector2.h"
#include "engine/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace UI {

class DrawOrder;

// Hands each frame's touch to the widgets (TouchListener.h), or, where none takes it, to the unclaimed-touch
// listeners. Run once per frame, before the frame calls (UISystem installs it).
class TouchRouter {
public:
    // A release after travelling this far (in design pixels) is the end of a drag, not a click.
    static constexpr float ClickTravelLimit = 40;

    void Route();
    // The top-most object whose enabled box collider holds the point and whose clipping panels show it.
    static Engine::GameObject* HitTest(Engine::Vector2 worldPoint);

private:
    void began(const Engine::Touch& touch, Engine::Vector2 point);
    void moved(Engine::Vector2 point);
    void ended(Engine::Vector2 point);
    void notifyUnclaimed(const Engine::Touch& touch, Engine::Vector2 point) const;

    Engine::WeakRef<Engine::GameObject> m_pressed;
    bool m_unclaimed = false;
    bool m_over = false;
    float m_travel = 0;
    Engine::Vector2 m_last;
};

} // namespace UI
