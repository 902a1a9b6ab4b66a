#pragma once

#include "platform/math/Vector3.h"
#include "engine/ui/Tweener.h"

namespace UI {

// Scales its object's local scale from From to To.
class TweenScale : public Tweener {
public:
    Engine::Vector3 From{1, 1, 1};
    Engine::Vector3 To{1, 1, 1};

protected:
    void OnUpdate(float factor) override;
};

} // namespace UI
