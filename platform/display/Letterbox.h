#pragma once

#include "platform/math/Vector2.h"

namespace Engine {

// Where the design canvas lands in a window's output: as large as fits, centred, with bars on two sides.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);
    // An output pixel in design coordinates; outside the canvas the result lies outside the design size.
    Vector2 ToDesign(float outputX, float outputY) const;
    // A design point in output pixels.
    Vector2 ToOutput(float designX, float designY) const;
};

} // namespace Engine
