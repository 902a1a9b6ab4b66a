#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"

namespace UI {
class Painter;
}

namespace Skeletal {

// The stand-in look of an outfitted skeleton: a round-headed little fighter in its skin's colours wearing the
// skin's gear, posed by the motion at `phase` (0..1); an attack lands its blow at `strike` (0..1). It stands on
// the bottom middle of the area, is as tall as the area and faces right unless mirrored.
struct OutfittedFigure {
    const SkeletonSkin& skin;
    const std::string& motion;
    float phase;
    float strike;
    bool mirrored;

    void Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const;
};

} // namespace Skeletal
