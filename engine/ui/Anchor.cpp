/*
 * Holds an object at a point of the design canvas whatever its parent's transform. Apply takes the
 * side's point, adds the pixel offset, converts the sum into the parent's space and writes it as
 * the local position.
 */
#include "engine/ui/Anchor.h"

#include "platform/display/DesignSize.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasSpace.h"

namespace UI {
namespace {

// Measured from the canvas centre, y up: a canvas of 1000 by 600 would have TopRight at (500,
// 300).
Engine::Vector2 sidePoint(Anchor::Side side)
{
    const float right = Engine::DesignWidth / 2.0f;
    const float top = Engine::DesignHeight / 2.0f;
    switch (side) {
    case Anchor::Side::BottomLeft:
        return {-right, -top};
    case Anchor::Side::Left:
        return {-right, 0};
    case Anchor::Side::TopLeft:
        return {-right, top};
    case Anchor::Side::Top:
        return {0, top};
    case Anchor::Side::TopRight:
        return {right, top};
    case Anchor::Side::Right:
        return {right, 0};
    case Anchor::Side::BottomRight:
        return {right, -top};
    case Anchor::Side::Bottom:
        return {0, -top};
    case Anchor::Side::Center:
        break;
    }
    return {0, 0};
}

} // namespace

void Anchor::Apply()
{
    const Engine::Vector2 point = sidePoint(m_side);
    Engine::Transform& transform = GetTransform();
    // The object's own z is carried over; only x and y are anchored.
    Engine::Vector3 local{point.x + m_offset.x, point.y + m_offset.y, transform.LocalPosition().z};
    // Without a parent, local and world positions are the same, so no conversion is needed.
    if (const Engine::Transform* parent = transform.Parent()) {
        const Engine::Vector3 inParent = WorldToLocal(*parent, {local.x, local.y, 0});
        local.x = inParent.x;
        local.y = inParent.y;
    }
    transform.SetLocalPosition(local);
}

} // namespace UI
