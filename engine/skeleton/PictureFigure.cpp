/*
 * Draws one atlas picture, moved, stretched and faded by the pose for its motion and phase, then
 * lays a glow over it while the pose flashes.
 */
#include "engine/skeleton/PictureFigure.h"

#include "engine/skeleton/PicturePose.h"
#include "engine/ui/Painter.h"

namespace Skeletal {

void PictureFigure::Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const
{
    const PicturePose pose = PicturePose::Of(motion, phase, strike);
    const float height = area.Height();
    const float width = area.Width();
    // Forward is measured in area heights and changes sign when mirrored, so a lunge follows the
    // facing: 0.16 in an area 200 high moves a mirrored figure 32 to the left.
    const float feetX = (area.xMin + area.xMax) / 2 + (mirrored ? -pose.forward : pose.forward) * height;
    const float feetY = area.yMin + pose.up * height;
    const float halfWidth = width * pose.scaleX / 2;
    const UI::Rect drawn{feetX - halfWidth, feetY, feetX + halfWidth, feetY + height * pose.scaleY};
    const UI::Colour shown{tint.r, tint.g, tint.b, tint.a * alpha * pose.alpha};
    painter.DrawSprite(atlas, picture, drawn, shown, UI::Sprite::FillDirection::None, 1, mirrored);
    if (pose.flash > 0) {
        // The picture cannot be lightened in place, so a soft burst of light covers its middle instead.
        const float cx = feetX;
        const float cy = feetY + drawn.Height() * 0.45f;
        for (const float size : {0.5f, 0.32f}) {
            const float rx = width * size;
            const float ry = drawn.Height() * size;
            // Using the picture's final alpha makes the glow fade along with it; the smaller
            // ellipse overlaps the larger, so the centre is brightest.
            painter.FillEllipse({cx - rx, cy - ry, cx + rx, cy + ry}, {1, 1, 0.92f, 0.35f * pose.flash * shown.a});
        }
    }
}

} // namespace Skeletal
