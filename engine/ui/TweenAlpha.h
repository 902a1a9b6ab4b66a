#pragma once

#include "engine/ui/Tweener.h"

namespace UI {

// Fades the panel on its object, or else the widget on it, from From to To.
class TweenAlpha : public Tweener {
public:
    float From = 1;
    float To = 1;

protected:
    void OnUpdate(float factor) override;
};

} // namespace UI
