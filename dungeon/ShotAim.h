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
};

} // namespace Model
