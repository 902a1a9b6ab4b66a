#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"
#include "platform/math/Vector2.h"

namespace UI {
class Painter;
}

namespace Skeletal {

// Where a part of a figure hangs: a point and a turn (radians, counter-clockwise) in figure units, where the
// figure is 1 tall, x points the way it faces and y up from between its feet.
struct Bone {
    Bone() = default;
    Bone(Engine::Vector2 origin, float angle);

    Engine::Vector2 origin;
    float angle = 0;

    Engine::Vector2 At(Engine::Vector2 local) const;
    // A bone hung at `offset` of this one and turned by `turn` more.
    Bone Child(Engine::Vector2 offset, float turn) const;
    // A bone at `offset` of this one with the absolute turn `angle`.
    Bone Placed(Engine::Vector2 offset, float angle) const;

private:
    // Of the angle, worked out once: every point of every shape passes through a bone.
    float m_cos = 1;
    float m_sin = 0;
};

// Draws a figure's parts as flat shapes with a dark outline in a shade of their own colour, in figure units
// mapped onto the widget area (mirrored for a figure facing left). Every colour is tinted, faded by the
// alpha and, while `flash` is above 0, lightened towards white (a figure that is hit blinks).
class FigurePen {
public:
    FigurePen(
        UI::Painter& painter, const UI::Rect& area, bool mirrored, const UI::Colour& tint, float alpha, float flash);

    // A convex polygon given in the bone's frame.
    void Polygon(const Bone& bone, std::initializer_list<Engine::Vector2> points, const UI::Colour& fill);
    void Ellipse(const Bone& bone, Engine::Vector2 centre, float rx, float ry, const UI::Colour& fill);
    // A bar with round ends from the bone's origin along its downward axis, as limbs hang when the turn is 0.
    void Limb(const Bone& bone, float length, float thickness, const UI::Colour& fill);
    // A straight bar between two points of the bone's frame.
    void Bar(const Bone& bone, Engine::Vector2 from, Engine::Vector2 to, float thickness, const UI::Colour& fill);
    // Without an outline and translucent as the colour says: glows, sparks and sweeps.
    void Haze(const Bone& bone, Engine::Vector2 centre, float rx, float ry, const UI::Colour& colour);
    void Veil(const Bone& bone, std::initializer_list<Engine::Vector2> points, const UI::Colour& colour);

private:
    Engine::Vector2 toArea(Engine::Vector2 figure) const;
    // Into the pen's reused point buffer, which the next shape overwrites.
    const std::vector<Engine::Vector2>& mapped(const Bone& bone, std::initializer_list<Engine::Vector2> points);
    UI::Colour look(const UI::Colour& colour) const;
    void outlined(const std::vector<Engine::Vector2>& points, const UI::Colour& fill);
    const std::vector<Engine::Vector2>& ellipsePoints(const Bone& bone, Engine::Vector2 centre, float rx, float ry);

    UI::Painter& m_painter;
    Engine::Vector2 m_feet;
    float m_unit;
    bool m_mirrored;
    UI::Colour m_tint;
    float m_alpha;
    float m_flash;
    // Reused from shape to shape, as a field of figures draws thousands a frame.
    std::vector<Engine::Vector2> m_shape;
    std::vector<Engine::Vector2> m_outline;
};

} // namespace Skeletal
