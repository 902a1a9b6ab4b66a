#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace UI {

// Widget space, the one convention of every widget position: design pixels with the origin at the centre of
// the 1440 x 760 design canvas, x to the right and y UP. A root object at (0, 0) sits mid-screen, one at
// (0, 800) lies above the screen. Touches and the canvas count from the top left with y down; the two
// conversions below are the only place where the two conventions meet.
Engine::Vector2 CanvasToWorld(Engine::Vector2 canvasPoint);
Engine::Vector2 WorldToCanvas(Engine::Vector2 worldPoint);

// A point of the root space in the local space of `transform` (its own position, angle and scale). An axis
// whose scale is 0 gives 0.
Engine::Vector3 WorldToLocal(const Engine::Transform& transform, Engine::Vector3 worldPoint);

// An axis-aligned rectangle in widget space (y up).
struct Rect {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    bool IsEmpty() const { return xMax <= xMin || yMax <= yMin; }
    // Edges included on the low sides only, so neighbouring rectangles never both hold a point.
    bool Contains(Engine::Vector2 point) const
    {
        return point.x >= xMin && point.x < xMax && point.y >= yMin && point.y < yMax;
    }
    Rect Intersect(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace UI
