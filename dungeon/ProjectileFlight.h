#pragma once

#include "platform/math/Vector2.h"

namespace Model {

// The path of one projectile in battle-field space. A timed flight is placed along the line by its elapsed
// fraction and lands when that reaches 1; a stepped flight moves a fixed step a frame along its direction and
// lands as soon as it has passed the destination on either axis, so an axis it does not move along never holds
// it back.
class ProjectileFlight {
public:
    static ProjectileFlight Timed(Engine::Vector2 source, Engine::Vector2 destination, float seconds);
    static ProjectileFlight Stepped(Engine::Vector2 source, Engine::Vector2 destination, float stepPerFrame);

    // One frame; true once it has landed.
    bool Step(float deltaSeconds);
    Engine::Vector2 Position() const { return m_position; }
    Engine::Vector2 Direction() const { return m_direction; }

private:
    ProjectileFlight(Engine::Vector2 source, Engine::Vector2 destination, float seconds, float step);

    Engine::Vector2 m_source;
    Engine::Vector2 m_destination;
    Engine::Vector2 m_direction;
    Engine::Vector2 m_position;
    float m_seconds;
    float m_step;
    float m_elapsed = 0;
};

} // namespace Model
