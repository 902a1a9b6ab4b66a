#include "engine/skeleton/FigurePen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/Painter.h"

namespace Skeletal {
namespace {

using Engine::Vector2;

// Outline width as a share of the figure's height: about 3 units on a figure drawn 180 tall.
constexpr float OutlineShare = 0.017f;
constexpr int EllipseSides = 16;
constexpr int HalfCircleSteps = 6;

// Points of the unit circle, worked out once: the pen draws thousands of round shapes a frame.
struct UnitCircle {
    std::array<Vector2, EllipseSides> ellipse;
    std::array<Vector2, HalfCircleSteps + 1> half; // from -90 to +90 degrees

    UnitCircle()
    {
        for (int i = 0; i < EllipseSides; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / EllipseSides;
            ellipse[static_cast<std::size_t>(i)] = {std::cos(t), std::sin(t)};
        }
        for (int i = 0; i <= HalfCircleSteps; ++i) {
            const float t = std::numbers::pi_v<float> * (static_cast<float>(i) / HalfCircleSteps - 0.5f);
            half[static_cast<std::size_t>(i)] = {std::cos(t), std::sin(t)};
        }
    }
};

const UnitCircle& unitCircle()
{
    static const UnitCircle circle;
    return circle;
}

// The polygon grown by `by` on every side (mitred, with the mitre cut short at sharp tips), into `out`.
void grow(const std::vector<Vector2>& points, float by, std::vector<Vector2>& out)
{
    const std::size_t n = points.size();
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area >= 0 ? 1.0f : -1.0f;
    auto normal = [&](const Vector2& a, const Vector2& b) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::max(std::hypot(dx, dy), 1e-6f);
        return Vector2{side * dy / length, -side * dx / length};
    };
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 n1 = normal(points[(i + n - 1) % n], points[i]);
        const Vector2 n2 = normal(points[i], points[(i + 1) % n]);
        const float scale = by / std::max(1 + n1.x * n2.x + n1.y * n2.y, 0.3f);
        out.push_back({points[i].x + (n1.x + n2.x) * scale, points[i].y + (n1.y + n2.y) * scale});
    }
}

} // namespace

Bone::Bone(Vector2 origin, float angle)
    : origin(origin)
    , angle(angle)
    , m_cos(std::cos(angle))
    , m_sin(std::sin(angle))
{
}

Vector2 Bone::At(Vector2 local) const
{
    return {origin.x + local.x * m_cos - local.y * m_sin, origin.y + local.x * m_sin + local.y * m_cos};
}

Bone Bone::Child(Vector2 offset, float turn) const
{
    return {At(offset), angle + turn};
}

Bone Bone::Placed(Vector2 offset, float absolute) const
{
    return {At(offset), absolute};
}

FigurePen::FigurePen(
    UI::Painter& painter, const UI::Rect& area, bool mirrored, const UI::Colour& tint, float alpha, float flash)
    : m_painter(painter)
    , m_feet{(area.xMin + area.xMax) / 2, area.yMin}
    , m_unit(area.Height())
    , m_mirrored(mirrored)
    , m_tint(tint)
    , m_alpha(alpha)
    , m_flash(flash)
{
}

Vector2 FigurePen::toArea(Vector2 figure) const
{
    return {m_feet.x + (m_mirrored ? -figure.x : figure.x) * m_unit, m_feet.y + figure.y * m_unit};
}

UI::Colour FigurePen::look(const UI::Colour& colour) const
{
    auto lit = [this](float c) { return c + (1 - c) * m_flash; };
    return {
        lit(colour.r) * m_tint.r, lit(colour.g) * m_tint.g, lit(colour.b) * m_tint.b, colour.a * m_tint.a * m_alpha};
}

void FigurePen::outlined(const std::vector<Vector2>& points, const UI::Colour& fill)
{
    const UI::Colour edge{fill.r * 0.32f, fill.g * 0.3f, fill.b * 0.34f, fill.a};
    grow(points, OutlineShare * m_unit, m_outline);
    m_painter.FillPolygon(m_outline, look(edge));
    m_painter.FillPolygon(points, look(fill));
}

const std::vector<Vector2>& FigurePen::mapped(const Bone& bone, std::initializer_list<Vector2> points)
{
    m_shape.clear();
    for (const Vector2& p : points) {
        m_shape.push_back(toArea(bone.At(p)));
    }
    return m_shape;
}

void FigurePen::Polygon(const Bone& bone, std::initializer_list<Vector2> points, const UI::Colour& fill)
{
    outlined(mapped(bone, points), fill);
}

void FigurePen::Veil(const Bone& bone, std::initializer_list<Vector2> points, const UI::Colour& colour)
{
    m_painter.FillPolygon(mapped(bone, points), look(colour));
}

const std::vector<Vector2>& FigurePen::ellipsePoints(const Bone& bone, Vector2 centre, float rx, float ry)
{
    m_shape.clear();
    for (const Vector2& unit : unitCircle().ellipse) {
        m_shape.push_back(toArea(bone.At({centre.x + rx * unit.x, centre.y + ry * unit.y})));
    }
    return m_shape;
}

void FigurePen::Ellipse(const Bone& bone, Vector2 centre, float rx, float ry, const UI::Colour& fill)
{
    outlined(ellipsePoints(bone, centre, rx, ry), fill);
}

void FigurePen::Limb(const Bone& bone, float length, float thickness, const UI::Colour& fill)
{
    Bar(bone, {0, 0}, {0, -length}, thickness, fill);
}

void FigurePen::Bar(const Bone& bone, Vector2 from, Vector2 to, float thickness, const UI::Colour& fill)
{
    // A stadium: half circles at both ends joined by the bar's sides, as one convex outline.
    const float length = std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-6f);
    const Vector2 along{(to.x - from.x) / length, (to.y - from.y) / length};
    const float r = thickness / 2;
    m_shape.clear();
    for (const float end : {1.0f, -1.0f}) {
        const Vector2 centre = end > 0 ? to : from;
        for (const Vector2& unit : unitCircle().half) {
            // The unit half circle turned to face along the bar (or back along it at the far end).
            const Vector2 d{end * (unit.x * along.x - unit.y * along.y), end * (unit.x * along.y + unit.y * along.x)};
            m_shape.push_back(toArea(bone.At({centre.x + r * d.x, centre.y + r * d.y})));
        }
    }
    outlined(m_shape, fill);
}

void FigurePen::Haze(const Bone& bone, Vector2 centre, float rx, float ry, const UI::Colour& colour)
{
    m_painter.FillPolygon(ellipsePoints(bone, centre, rx, ry), look(colour));
}

} // namespace Skeletal
