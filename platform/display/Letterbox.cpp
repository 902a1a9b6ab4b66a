/*
 * Computes the centred canvas rectangle for an output size and maps points between output pixels
 * and design coordinates, each mapping undoing the other.
 */
#include "platform/display/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DesignSize.h"

namespace Engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight)
{
    // The tighter side decides. For 1920x1080 the ratios are 1.333 and 1.421, so the canvas is
    // 1920x1013 at (0, 33), the odd pixel of the bars going to the bottom.
    const double scale
        = std::min(static_cast<double>(outputWidth) / DesignWidth, static_cast<double>(outputHeight) / DesignHeight);
    const int width = static_cast<int>(std::lround(DesignWidth * scale));
    const int height = static_cast<int>(std::lround(DesignHeight * scale));
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Vector2 Letterbox::ToDesign(float outputX, float outputY) const
{
    // A minimised window has no canvas; keep the arithmetic finite.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    return {(outputX - static_cast<float>(x)) * DesignWidth / w, (outputY - static_cast<float>(y)) * DesignHeight / h};
}

Vector2 Letterbox::ToOutput(float designX, float designY) const
{
    return {static_cast<float>(x) + designX * static_cast<float>(width) / DesignWidth,
        static_cast<float>(y) + designY * static_cast<float>(height) / DesignHeight};
}

} // namespace Engine
