/*
 * Converts points between the top-left, y-down canvas and the centred, y-up widget space, and from
 * root space into a transform's local space. Both canvas conversions use the same half sizes, so
 * each undoes the other.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "platform/display/DesignSize.h"

namespace UI {
namespace {

constexpr float HalfWidth = Engine::DesignWidth / 2.0f;
constexpr float HalfHeight = Engine::DesignHeight / 2.0f;

float divided(float value, float scale)
{
    return scale == 0 ? 0 : value / scale;
}

} // namespace

Engine::Vector2 CanvasToWorld(Engine::Vector2 canvasPoint)
{
    // On the 1440 x 760 canvas, (0, 0) becomes (-720, 380).
    return {canvasPoint.x - HalfWidth, HalfHeight - canvasPoint.y};
}

Engine::Vector2 WorldToCanvas(Engine::Vector2 worldPoint)
{
    return {worldPoint.x + HalfWidth, HalfHeight - worldPoint.y};
}

Engine::Vector3 WorldToLocal(const Engine::Transform& transform, Engine::Vector3 worldPoint)
{
    const Engine::Vector3 origin = transform.Position();
    const Engine::Vector3 scale = transform.LossyScale();
    float x = worldPoint.x - origin.x;
    float y = worldPoint.y - origin.y;
    if (const float angle = transform.Angle(); angle != 0) {
        const float radians = angle * std::numbers::pi_v<float> / 180;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Turns back by the angle: at 90 degrees an offset of (0, 5) becomes (5, 0). The next line
        // still needs the old x.
        const float turnedX = c * x + s * y;
        y = c * y - s * x;
        x = turnedX;
    }
    return {divided(x, scale.x), divided(y, scale.y), divided(worldPoint.z - origin.z, scale.z)};
}

Rect Rect::Intersect(const Rect& other) const
{
    // Rectangles that do not meet give a maximum below the minimum, which IsEmpty() reports.
    return {
        std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax), std::min(yMax, other.yMax)};
}

} // namespace UI
