#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Sprite;
class TweenPosition;
} // namespace UI

namespace View {

// The tutorial's pointing hand: it taps up and down along its tween, with a burst at every turn.
class HandPointingEffect : public Engine::Component {
public:
    Engine::GameObject* m_particle = nullptr;
    UI::TweenPosition* m_tweenPos = nullptr;
    UI::Sprite* Hand = nullptr;
    bool isUp = true;

    void SetDepth(int depth);
    // What the tween's end does: the burst, then back the other way.
    void Turn();

protected:
    void Start() override;
};

} // namespace View
