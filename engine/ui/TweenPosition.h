#pragma once

#include "platform/math/Vector3.h"
#include "engine/ui/Tweener.h"

namespace UI {

// Moves its object's local position from From to To.
class TweenPosition : public Tweener {
public:
    Engine::Vector3 From;
    Engine::Vector3 To;

protected:
    void OnUpdate(float factor) override;
};

} // namespace UI
