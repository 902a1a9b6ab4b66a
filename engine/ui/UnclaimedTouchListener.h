#pragma once

#include "engine/Component.h"
#include "engine/Input.h"
#include "platform/math/Vector2.h"

namespace UI {

// Receives the touches that began where no widget takes them (such as taps on the battle field), from their
// first frame to their last. Every active and enabled listener of the loaded scenes receives each of them.
class UnclaimedTouchListener : public Engine::Component {
public:
    // `worldPoint` is the touch in widget space (CanvasSpace.h).
    virtual void OnUnclaimedTouch(const Engine::Touch& touch, Engine::Vector2 worldPoint) = 0;
};

} // namespace UI
