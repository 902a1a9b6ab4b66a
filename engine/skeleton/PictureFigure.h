#pragma once

#include <string>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"

namespace UI {
class Painter;
}

namespace Skeletal {

// A figure drawn from one atlas picture (which faces right), posed by the motion at `phase` (0..1): it
// breathes, bobs, lunges, recoils, sinks and hops by moving and stretching the picture about its feet, which
// stand on the bottom middle of the area. An attack lands at `strike` (0..1).
struct PictureFigure {
    const std::string& atlas;
    const std::string& picture;
    const std::string& motion;
    float phase;
    float strike;
    bool mirrored;

    void Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const;
};

} // namespace Skeletal
