#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}
namespace Platform {
class Random;
}

namespace Model {

// Where `object` lies in the local space of `space`, one of its ancestors (or any object of its hierarchy).
Engine::Vector3 PositionIn(const Engine::Transform& object, const Engine::Transform& space);

// Where a hero's shot starts and where it goes, in the space of the battle field that holds the hero: the
// hero's attack-effect anchor is a child of the hero, and the hero a child of the field.
struct ShotAim {
    // The anchor plus the class's launch offset, mirrored about the hero when it faces left; z is 0.
    static Engine::Vector3 Source(const Engine::Transform& anchor, std::int32_t heroClass, bool isRightDirection);
    // The target with z 0. Outside the tower screen the shot lands a little apart each time, so a volley
    // spreads over the monster: up to 150 higher and up to 50 to either side.
    static Engine::Vector3 Destination(Engine::Vector3 target, bool towerShowing, Platform::Random& random);
    // The lean of a shot flying right, in degrees counter-clockwise: the turn from the source's position vector
    // to the destination's, measured in radians but taken as degrees, and the other way round when the shot
    // flies down. So a shot leans by a few degrees at most, with where the hero and its target stand.
    static float Tilt(Engine::Vector3 source, Engine::Vector3 destination);
};

} // namespace Model
