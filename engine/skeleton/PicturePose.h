#pragma once

#include <string>

namespace Skeletal {

// How a picture figure is placed at one moment of a motion, relative to standing still: moved (in figure
// heights, forward and up), stretched about its feet, faded and flashed. The rest pose is all zeros and ones.
struct PicturePose {
    float forward = 0;
    float up = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    float flash = 0; // a burst of light on a hit, 0..1

    // At `phase` (0..1) of `motion`; an attack lands at `strike` (0..1) of its length.
    static PicturePose Of(const std::string& motion, float phase, float strike);
};

} // namespace Skeletal
