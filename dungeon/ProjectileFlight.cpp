/*
 * Moves a projectile in one of two ways, fixed by the factory that made it: Timed passes a step of
 * 0, Stepped a duration of 0, and Step takes a positive step as the sign of stepped flight. It is
 * then called once a frame until it returns true.
 */
#include "dungeon/ProjectileFlight.h"

#include <algorithm>
#include <cmath>

namespace Model {

namespace {

constexpr float ShortestDirection = 0.00001f;

// Reaching the destination exactly is not yet passing it: with destination 10 and direction 1,
// position 10 fails and 11 succeeds.
bool passed(float position, float destination, float direction)
{
    return direction != 0 && (destination - position) * direction < 0;
}

} // namespace

ProjectileFlight::ProjectileFlight(Engine::Vector2 source, Engine::Vector2 destination, float seconds, float step)
    : m_source(source)
    , m_destination(destination)
    , m_position(source)
    , m_seconds(seconds)
    , m_step(step)
{
    const float dx = destination.x - source.x;
    const float dy = destination.y - source.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Normalising a shorter line would divide by nearly zero; a stepped flight without a direction
    // lands on its first Step.
    if (length >= ShortestDirection) {
        m_direction = {dx / length, dy / length};
    }
}

ProjectileFlight ProjectileFlight::Timed(Engine::Vector2 source, Engine::Vector2 destination, float seconds)
{
    return ProjectileFlight(source, destination, seconds, 0);
}

ProjectileFlight ProjectileFlight::Stepped(Engine::Vector2 source, Engine::Vector2 destination, float stepPerFrame)
{
    return ProjectileFlight(source, destination, 0, stepPerFrame);
}

bool ProjectileFlight::Step(float deltaSeconds)
{
    if (m_step > 0) {
        if (m_direction == Engine::Vector2{}) {
            return true;
        }
        m_position = {m_position.x + m_step * m_direction.x, m_position.y + m_step * m_direction.y};
        return passed(m_position.x, m_destination.x, m_direction.x) || passed(m_position.y, m_destination.y, m_direction.y);
    }
    m_elapsed += deltaSeconds;
    // A flight of no length lands at once rather than dividing by zero.
    const float fraction = m_seconds > 0 ? m_elapsed / m_seconds : 1.0f;
    // A late frame ends on the destination, not beyond it: 0.25 of 0.2 seconds gives 1.25, held to
    // 1.
    const float f = std::min(fraction, 1.0f);
    m_position = {m_source.x + (m_destination.x - m_source.x) * f, m_source.y + (m_destination.y - m_source.y) * f};
    return fraction >= 1.0f;
}

} // namespace Model
