#include "engine/ui/CanvasSpace.h"

#include <algorithm>

#include "platform/display/DesignSize.h"
#include "engine/Transform.h"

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
    return {divided(worldPoint.x - origin.x, scale.x), divided(worldPoint.y - origin.y, scale.y),
        divided(worldPoint.z - origin.z, scale.z)};
}

Rect Rect::Intersect(const Rect& other) const
{
    return {
        std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax), std::min(yMax, other.yMax)};
}

} // namespace UI
