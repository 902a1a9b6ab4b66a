/*
 * Draws a figure as polygons attached to bones, gathering consecutive shapes of one bone into a
 * piece that is drawn as a whole. The shape calls append bone-local points to shared buffers
 * between begin and end; a change of bone, or a call to Finish, sends out the pending piece.
 * Finish prefers a picture of the piece, kept in the painter's PictureStore under a hash of its
 * shapes, and falls back to filling polygons. Coordinates are shares of the figure's height with y
 * up until toArea places them; tint, alpha, flash and mirroring come in only at drawing.
 */
#include "engine/skeleton/FigurePen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/ui/Painter.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/SurfaceCanvas.h"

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
            // Six steps of 30 degrees need seven points to include both ends: i = 0 gives -90
            // degrees and i = 6 gives +90.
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
    // The sign of the area tells which way round the points run, so the normals point outward for
    // either winding, and still do after y is flipped for pixels.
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
        // At a square corner the normals' dot product is 0 and the point moves by `by` along each
        // of them; on a straight run it is 1 and two halves add up to `by`. The floor of 0.3
        // limits the reach of sharp tips and avoids dividing by zero where the outline doubles
        // back.
        const float scale = by / std::max(1 + n1.x * n2.x + n1.y * n2.y, 0.3f);
        out.push_back({points[i].x + (n1.x + n2.x) * scale, points[i].y + (n1.y + n2.y) * scale});
    }
}

// Pieces larger than this, in pixels, are filled as shapes rather than kept as pictures.
constexpr int LargestPicture = 1024 * 1024;
// Mixed into a piece's key for its white silhouette, which lightens it while the figure flashes.
constexpr std::uint64_t SilhouetteKey = 0x9E3779B97F4A7C15ull;

// FNV-1a over the bits of what a piece is made of.
class KeyHash {
public:
    void Add(std::uint32_t bits)
    {
        for (int i = 0; i < 4; ++i) {
            m_value = (m_value ^ (bits >> (8 * i) & 255)) * 0x100000001B3ull;
        }
    }
    // Hashes the exact bits, so the slightest change in a coordinate or colour makes another key.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ull;
};

Platform::Rgba bytes(const UI::Colour& c)
{
    return {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)};
}

UI::Colour edgeOf(const UI::Colour& fill)
{
    return {fill.r * 0.32f, fill.g * 0.3f, fill.b * 0.34f, fill.a};
}

// Compares exactly, so only a bone with identical values continues the pending piece.
bool sameBone(const Bone& a, const Bone& b)
{
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.angle == b.angle;
}

} // namespace

// Where a piece's picture lies: its top left pixel in the bone's frame counted in pixels (y down), and its size.
struct FigurePen::Box {
    int left;
    int top;
    int width;
    int height;
};

// The angle is in radians; its sine and cosine are worked out once because At needs them for every
// point.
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

// The offset follows this bone, but `absolute` replaces the angle instead of adding to it, so the
// new bone keeps its direction while this one turns.
Bone Bone::Placed(Vector2 offset, float absolute) const
{
    return {At(offset), absolute};
}

// The origin of figure space is the middle of the area's yMin edge, and one unit is the area's
// height. Pictures are painted at a whole number of pixels per unit, from 1 to 4096, so areas
// 179.8 and 180.3 tall share the pictures made for 180.
FigurePen::FigurePen(
    UI::Painter& painter, const UI::Rect& area, bool mirrored, const UI::Colour& tint, float alpha, float flash)
    : m_painter(painter)
    , m_feet{(area.xMin + area.xMax) / 2, area.yMin}
    , m_unit(area.Height())
    , m_pictureUnit(std::max(1, static_cast<int>(std::lround(std::min(m_unit, 4096.0f)))))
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

// Flash moves a channel towards white before the tint applies: 0.4 at flash 0.5 becomes 0.7.
UI::Colour FigurePen::look(const UI::Colour& colour) const
{
    auto lit = [this](float c) { return c + (1 - c) * m_flash; };
    return {
        lit(colour.r) * m_tint.r, lit(colour.g) * m_tint.g, lit(colour.b) * m_tint.b, colour.a * m_tint.a * m_alpha};
}

void FigurePen::outlined(const std::vector<Vector2>& points, const UI::Colour& fill)
{
    // The dark, grown polygon goes down first and the fill covers its middle, leaving a rim.
    // `points` must not be m_outline itself, which grow clears before it reads the points.
    grow(points, OutlineShare * m_unit, m_outline);
    m_painter.FillPolygon(m_outline, look(edgeOf(fill)));
    m_painter.FillPolygon(points, look(fill));
}

void FigurePen::begin(const Bone& bone)
{
    // The pending points are local to m_bone, so they must be drawn before it is replaced.
    if (!m_shapes.empty() && !sameBone(bone, m_bone)) {
        Finish();
    }
    m_bone = bone;
    m_shapes.push_back({m_points.size(), 0, {}, false});
}

void FigurePen::end(const UI::Colour& colour, bool outlined)
{
    Shape& shape = m_shapes.back();
    // All points added since begin belong to this shape, so begin, the points and end must follow
    // one another with no other shape between.
    shape.count = m_points.size() - shape.first;
    shape.colour = colour;
    shape.outlined = outlined;
}

void FigurePen::addEllipse(Vector2 centre, float rx, float ry)
{
    for (const Vector2& unit : unitCircle().ellipse) {
        m_points.push_back({centre.x + rx * unit.x, centre.y + ry * unit.y});
    }
}

void FigurePen::Polygon(const Bone& bone, std::initializer_list<Vector2> points, const UI::Colour& fill)
{
    begin(bone);
    m_points.insert(m_points.end(), points);
    end(fill, true);
}

void FigurePen::Veil(const Bone& bone, std::initializer_list<Vector2> points, const UI::Colour& colour)
{
    begin(bone);
    m_points.insert(m_points.end(), points);
    end(colour, false);
}

void FigurePen::Ellipse(const Bone& bone, Vector2 centre, float rx, float ry, const UI::Colour& fill)
{
    begin(bone);
    addEllipse(centre, rx, ry);
    end(fill, true);
}

void FigurePen::Haze(const Bone& bone, Vector2 centre, float rx, float ry, const UI::Colour& colour)
{
    begin(bone);
    addEllipse(centre, rx, ry);
    end(colour, false);
}

// A limb starts at the bone's origin and runs along its negative y axis.
void FigurePen::Limb(const Bone& bone, float length, float thickness, const UI::Colour& fill)
{
    Bar(bone, {0, 0}, {0, -length}, thickness, fill);
}

void FigurePen::Bar(const Bone& bone, Vector2 from, Vector2 to, float thickness, const UI::Colour& fill)
{
    begin(bone);
    // A stadium: half circles at both ends joined by the bar's sides, as one convex outline.
    const float length = std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-6f);
    const Vector2 along{(to.x - from.x) / length, (to.y - from.y) / length};
    const float r = thickness / 2;
    // Seven points around `to`, then seven around `from`, go round the bar in one direction. For a
    // bar from (0, 0) to (0, -1), the middle point of the first half, unit (1, 0), turns into (0,
    // -1) and so lies r beyond the `to` end.
    for (const float end : {1.0f, -1.0f}) {
        const Vector2 centre = end > 0 ? to : from;
        for (const Vector2& unit : unitCircle().half) {
            // The unit half circle turned to face along the bar (or back along it at the far end).
            const Vector2 d{end * (unit.x * along.x - unit.y * along.y), end * (unit.x * along.y + unit.y * along.x)};
            m_points.push_back({centre.x + r * d.x, centre.y + r * d.y});
        }
    }
    end(fill, true);
}

// begin calls this only on a change of bone, so the last piece stays pending until one more call.
void FigurePen::Finish()
{
    if (m_shapes.empty()) {
        return;
    }
    if (!drawPicture()) {
        drawShapes();
    }
    m_shapes.clear();
    m_points.clear();
}

void FigurePen::drawShapes()
{
    for (const Shape& shape : m_shapes) {
        m_shape.clear();
        for (std::size_t i = shape.first; i < shape.first + shape.count; ++i) {
            m_shape.push_back(toArea(m_bone.At(m_points[i])));
        }
        if (shape.outlined) {
            outlined(m_shape, shape.colour);
        } else {
            m_painter.FillPolygon(m_shape, look(shape.colour));
        }
    }
}

// Bone, mirroring, tint, alpha and flash are left out because they are applied when the picture is
// drawn, so one picture serves a piece in every pose. Whatever alters the painted pixels must be
// hashed here, or a picture that no longer fits would be found.
std::uint64_t FigurePen::pieceKey() const
{
    KeyHash hash;
    hash.Add(static_cast<std::uint32_t>(m_pictureUnit));
    for (const Shape& shape : m_shapes) {
        // Count and outline flag share one word: 16 outlined points give 33. The counts record
        // where each shape ends in the shared point list.
        hash.Add(static_cast<std::uint32_t>(shape.count) << 1 | (shape.outlined ? 1 : 0));
        for (const float channel : {shape.colour.r, shape.colour.g, shape.colour.b, shape.colour.a}) {
            hash.Add(channel);
        }
    }
    for (const Vector2& point : m_points) {
        hash.Add(point.x);
        hash.Add(point.y);
    }
    return hash.Value();
}

// pieceBox and paint both go through here, so the box is measured on the same polygons that are
// painted.
void FigurePen::forEachPainted(const std::function<void(const Shape&, const std::vector<Vector2>&, bool)>& fill) const
{
    // In pixels of the picture unit, y down, from the bone's origin; an outline first where the shape has one.
    const auto unit = static_cast<float>(m_pictureUnit);
    std::vector<Vector2> points;
    std::vector<Vector2> outline;
    for (const Shape& shape : m_shapes) {
        points.clear();
        for (std::size_t i = shape.first; i < shape.first + shape.count; ++i) {
            points.push_back({m_points[i].x * unit, -m_points[i].y * unit});
        }
        if (shape.outlined) {
            grow(points, OutlineShare * unit, outline);
            fill(shape, outline, true);
        }
        fill(shape, points, false);
    }
}

FigurePen::Box FigurePen::pieceBox() const
{
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    forEachPainted([&](const Shape&, const std::vector<Vector2>& points, bool) {
        for (const Vector2& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    });
    // A pixel to spare on every side; sizes kept within reason for shapes far out.
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    // For points from -3.2 to 7.5 across, left is -4 - 1 = -5 and the width is 8 + 1 + 5 = 14.
    const int left = whole(std::floor(low.x)) - 1;
    const int top = whole(std::floor(low.y)) - 1;
    return {left, top, whole(std::ceil(high.x)) + 1 - left, whole(std::ceil(high.y)) + 1 - top};
}

std::shared_ptr<const Platform::Image> FigurePen::paint(const Box& box, bool silhouette) const
{
    return Platform::SurfaceCanvas::Paint(box.width, box.height, [&](Platform::Canvas& canvas) {
        std::vector<Vector2> placed;
        forEachPainted([&](const Shape& shape, const std::vector<Vector2>& points, bool outline) {
            placed.clear();
            for (const Vector2& p : points) {
                placed.push_back({p.x - static_cast<float>(box.left), p.y - static_cast<float>(box.top)});
            }
            const UI::Colour colour = outline ? edgeOf(shape.colour) : shape.colour;
            // The silhouette is white throughout but keeps each shape's alpha, so it lightens no
            // more than the piece covers.
            canvas.FillPolygon(placed, bytes(silhouette ? UI::Colour{1, 1, 1, colour.a} : colour));
        });
    });
}

bool FigurePen::drawPicture()
{
    UI::PictureStore& store = m_painter.Pictures();
    const auto unit = static_cast<float>(m_pictureUnit);
    const auto pictureOf = [&](std::uint64_t key, bool silhouette) -> const UI::PictureStore::Picture* {
        if (const auto* kept = store.Find(key)) {
            return kept;
        }
        const Box box = pieceBox();
        // Null makes Finish fill the shapes instead; a box of 2048 by 512 is just within the
        // limit.
        if (static_cast<long>(box.width) * box.height > LargestPicture) {
            return nullptr;
        }
        // Back to figure units with y up, the form Bone::At takes.
        const Vector2 origin{static_cast<float>(box.left) / unit, -static_cast<float>(box.top) / unit};
        return &store.Keep(key, {paint(box, silhouette), origin});
    };
    const std::uint64_t key = pieceKey();
    const UI::PictureStore::Picture* picture = pictureOf(key, false);
    // A flashing figure lightens each piece by laying its silhouette over it.
    const UI::PictureStore::Picture* light = m_flash > 0 ? pictureOf(key ^ SilhouetteKey, true) : nullptr;
    // Checked before anything is drawn, so the fallback does not paint over half a piece.
    if (picture == nullptr || !picture->image || (m_flash > 0 && (light == nullptr || !light->image))) {
        return false;
    }
    const int width = picture->image->Width();
    const int height = picture->image->Height();
    const float left = picture->origin.x;
    const float top = picture->origin.y;
    // Dividing by the unit the picture was painted at gives figure units again; toArea then scales
    // them by the area's unrounded height.
    const float right = left + static_cast<float>(width) / unit;
    const float bottom = top - static_cast<float>(height) / unit;
    // The bone's turn and the mirroring reach the picture only through these corners, which run
    // top left, top right, bottom right, bottom left.
    const std::array<Vector2, 4> corners{toArea(m_bone.At({left, top})), toArea(m_bone.At({right, top})),
        toArea(m_bone.At({right, bottom})), toArea(m_bone.At({left, bottom}))};
    const Platform::PixelRect whole{0, 0, width, height};
    const UI::Colour tint{m_tint.r, m_tint.g, m_tint.b, m_tint.a * m_alpha};
    m_painter.DrawImageQuad(picture->image, whole, corners, tint);
    if (light != nullptr) {
        // Over an opaque piece this agrees with look: 0.4 under white at flash 0.5 gives 0.4 * 0.5
        // + 0.5 = 0.7, times the tint.
        m_painter.DrawImageQuad(light->image, whole, corners, {tint.r, tint.g, tint.b, tint.a * m_flash});
    }
    return true;
}

} // namespace Skeletal
