#pragma once

#include <string>

#include "engine/skeleton/SkeletonGear.h"

namespace Skeletal {

// How an outfitted figure stands at one moment of a motion. Limb angles are turns from hanging straight down
// towards the facing side (pi/2 points forward, pi straight up); the weapon angle turns its blade from
// pointing up.
struct OutfittedPose {
    // How the weapon is used in an attack.
    enum class Style { Swing, Thrust, Cast, Draw, Shoot, Throw, Punch };

    float fall = 0; // turn of the whole figure backwards about its feet
    float bob = 0;
    float lean = 0; // of the body, forwards
    float legFront = 0;
    float legBack = 0;
    float armFront = 0.3f;
    float armBack = 0.25f;
    float weapon = -0.5f;
    float reach = 0; // the shoulders move forward
    float pull = 0; // a bowstring drawn back, 0..1
    float flash = 0; // lightened after a hit
    float spark = 0; // a blow, cast or shot going off, 0..1
    float flutter = 0; // cloth and wings swaying, -1..1
    bool holding = true; // a thrown item is in the hand

    static Style StyleOf(SkeletonGear::Weapon weapon);
    // At `phase` (0..1) of `motion`; an attack strikes at `strike` (0..1) of its length.
    static OutfittedPose Of(const std::string& motion, float phase, float strike, Style style);
};

} // namespace Skeletal
