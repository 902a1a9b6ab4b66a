#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"
#include "platform/math/Vector2.h"

namespace Platform {
class Image;
}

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
//
// The shapes hung one after another on the same bone make a piece. Each piece is painted once into a picture
// (kept in the painter's PictureStore under a key made of its shapes) and drawn as that picture laid along its
// bone, so a field of figures fills a few textured quads rather than thousands of polygons, and a frame looks
// the same whether or not the frames before it were drawn.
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
    // Draws the last piece; call once the figure is complete.
    void Finish();

private:
    // Of the piece: its points from `first` on in the bone's frame.
    struct Shape {
        std::size_t first;
        std::size_t count;
        UI::Colour colour;
        bool outlined;
    };

    // Starts a shape on `bone`, drawing the piece before it if that hangs on another bone.
    void begin(const Bone& bone);
    void end(const UI::Colour& colour, bool outlined);
    void addEllipse(Engine::Vector2 centre, float rx, float ry);
    std::uint64_t pieceKey() const;
    // False when the piece is too large for a picture.
    bool drawPicture();
    void drawShapes();
    // Where a piece's picture lies in the bone's frame.
    struct Box;
    // Calls `fill` with each polygon the piece's picture is painted from, outlines first: in pixels of the
    // picture unit with y down, from the bone's origin.
    void forEachPainted(
        const std::function<void(const Shape&, const std::vector<Engine::Vector2>&, bool outline)>& fill) const;
    Box pieceBox() const;
    std::shared_ptr<const Platform::Image> paint(const Box& box, bool silhouette) const;

    Engine::Vector2 toArea(Engine::Vector2 figure) const;
    UI::Colour look(const UI::Colour& colour) const;
    void outlined(const std::vector<Engine::Vector2>& points, const UI::Colour& fill);

    UI::Painter& m_painter;
    Engine::Vector2 m_feet;
    float m_unit;
    // The pixels of a figure unit its pictures are painted at.
    int m_pictureUnit;
    bool m_mirrored;
    UI::Colour m_tint;
    float m_alpha;
    float m_flash;
    Bone m_bone;
    std::vector<Engine::Vector2> m_points;
    std::vector<Shape> m_shapes;
    // Reused from shape to shape, as a field of figures draws thousands a frame.
    std::vector<Engine::Vector2> m_shape;
    std::vector<Engine::Vector2> m_outline;
};

} // namespace Skeletal
