#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"

namespace UI {
class Painter;
}

namespace Skeletal {

// The stand-in look of a skeleton: a simple figure in its skin's colours, posed by the animation's motion at
// `phase` (0..1 through the animation), facing right unless mirrored. An outfitted figure's attack lands its
// blow at `strike` (0..1), where the animation's hit event is. A picture figure shows the skin's picture from
// `atlas`.
struct SkeletonFigure {
    SkeletonData::Figure figure;
    const std::string& atlas;
    const SkeletonSkin& skin;
    std::string motion;
    float phase;
    bool mirrored;
    float strike = 0.5f;

    void Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const;
};

} // namespace Skeletal
