/*
 * Plays a recorded list of canvas calls onto another canvas: each stored variant becomes the
 * matching virtual call with the arguments it was recorded with, clips included. The list is left
 * as it was, so it can be replayed again.
 */
#include "platform/graphics/CanvasRecording.h"

namespace Platform {

void CanvasRecording::Replay(Canvas& canvas) const
{
    for (const Command& command : m_commands) {
        std::visit(
            [&canvas]<typename T>(const T& c) {
                if constexpr (std::is_same_v<T, Clip>) {
                    canvas.SetClip(c.area);
                } else if constexpr (std::is_same_v<T, NoClip>) {
                    canvas.ClearClip();
                } else if constexpr (std::is_same_v<T, Rect>) {
                    canvas.FillRect(c.area, c.colour);
                } else if constexpr (std::is_same_v<T, Polygon>) {
                    canvas.FillPolygon(c.points, c.colour);
                } else if constexpr (std::is_same_v<T, Picture>) {
                    canvas.DrawImage(c.image, c.source, c.target, c.tint, c.flipX, c.degrees);
                } else {
                    // Fan is the one kind left; a new kind of command needs its own branch above,
                    // or it lands here.
                    canvas.DrawImageFan(c.image, c.vertices, c.tint);
                }
            },
            command);
    }
}

} // namespace Platform
