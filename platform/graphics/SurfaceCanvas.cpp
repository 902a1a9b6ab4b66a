#include "platform/graphics/SurfaceCanvas.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/ImagePixels.h"

namespace Platform {
namespace {

using Engine::Vector2;

// Where each channel sits in a 32-bit pixel.
struct Layout {
    explicit Layout(const SDL_PixelFormat& format)
        : r(format.Rshift)
        , g(format.Gshift)
        , b(format.Bshift)
        , a(format.Ashift)
        , alpha(format.Amask != 0)
    {
    }

    std::uint32_t Pack(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t opacity) const
    {
        return red << r | green << g | blue << b | (alpha ? opacity << a : 0);
    }
    std::uint32_t Alpha(std::uint32_t pixel) const { return alpha ? pixel >> a & 255 : 255; }

    int r;
    int g;
    int b;
    int a;
    bool alpha;
};

// x / 255, rounded, for x up to 255 * 255.
std::uint32_t div255(std::uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Lays colour (r, g, b) at `opacity` over the pixel: the usual blend where the pixel is opaque, the full
// "over" rule where it is not (pictures painted on a transparent surface keep their true colours).
void blend(std::uint32_t& pixel, const Layout& layout, std::uint32_t r, std::uint32_t g, std::uint32_t b,
    std::uint32_t opacity)
{
    if (opacity == 0) {
        return;
    }
    if (opacity == 255) {
        pixel = layout.Pack(r, g, b, 255);
        return;
    }
    const std::uint32_t dr = pixel >> layout.r & 255;
    const std::uint32_t dg = pixel >> layout.g & 255;
    const std::uint32_t db = pixel >> layout.b & 255;
    const std::uint32_t da = layout.Alpha(pixel);
    const std::uint32_t rest = 255 - opacity;
    if (da == 255) {
        pixel = layout.Pack(
            div255(r * opacity + dr * rest), div255(g * opacity + dg * rest), div255(b * opacity + db * rest), 255);
        return;
    }
    const std::uint32_t under = div255(da * rest);
    const std::uint32_t out = opacity + under;
    auto mix = [&](std::uint32_t s, std::uint32_t d) { return (s * opacity + d * under + out / 2) / out; };
    pixel = layout.Pack(mix(r, dr), mix(g, dg), mix(b, db), out);
}

int clamped(float value, int low, int high)
{
    // Also keeps NaN and huge coordinates from an int conversion that would be undefined.
    if (!(value > static_cast<float>(low))) {
        return low;
    }
    return value < static_cast<float>(high) ? static_cast<int>(value) : high;
}

// Calls span(y, x0, x1) for each row of the pixels whose centres lie inside the convex polygon and the clip,
// x1 past the last. The edges are half open, so polygons that share an edge cover each pixel once.
template <typename Span> void forEachSpan(const Vector2* points, std::size_t count, const SDL_Rect& clip, Span&& span)
{
    if (count < 3) {
        return;
    }
    float top = points[0].y;
    float bottom = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const int y0 = clamped(std::ceil(top - 0.5f), clip.y, clip.y + clip.h);
    const int y1 = clamped(std::ceil(bottom - 0.5f), clip.y, clip.y + clip.h);
    for (int y = y0; y < y1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        float left = INFINITY;
        float right = -INFINITY;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2& a = points[i];
            const Vector2& b = points[(i + 1) % count];
            if ((a.y <= centre) != (b.y <= centre)) {
                const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = clamped(std::ceil(left - 0.5f), clip.x, clip.x + clip.w);
        const int x1 = clamped(std::ceil(right - 0.5f), clip.x, clip.x + clip.w);
        if (x0 < x1) {
            span(y, x0, x1);
        }
    }
}

std::uint32_t* row(SDL_Surface& surface, int y)
{
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

// The image point shown at each canvas point of a triangle, as u = du.x * x + du.y * y + u0 (and v alike).
struct Mapping {
    Vector2 du;
    Vector2 dv;
    float u0 = 0;
    float v0 = 0;

    // False when the triangle has no area.
    static bool Of(const std::array<CanvasVertex, 3>& corners, Mapping& out)
    {
        const Vector2 p0 = corners[0].position;
        const Vector2 d1{corners[1].position.x - p0.x, corners[1].position.y - p0.y};
        const Vector2 d2{corners[2].position.x - p0.x, corners[2].position.y - p0.y};
        const float det = d1.x * d2.y - d1.y * d2.x;
        if (!(std::abs(det) > 1e-6f)) {
            return false;
        }
        const Vector2 t0 = corners[0].imagePoint;
        const Vector2 e1{corners[1].imagePoint.x - t0.x, corners[1].imagePoint.y - t0.y};
        const Vector2 e2{corners[2].imagePoint.x - t0.x, corners[2].imagePoint.y - t0.y};
        out.du = {(d2.y * e1.x - d1.y * e2.x) / det, (d1.x * e2.x - d2.x * e1.x) / det};
        out.dv = {(d2.y * e1.y - d1.y * e2.y) / det, (d1.x * e2.y - d2.x * e1.y) / det};
        out.u0 = t0.x - out.du.x * p0.x - out.du.y * p0.y;
        out.v0 = t0.y - out.dv.x * p0.x - out.dv.y * p0.y;
        return true;
    }
};

// Fills the convex polygon with the pixels of `source` that `mapping` shows there, nearest first, kept inside
// `bounds` of the source, multiplied by `tint`; copied without blending when `opaque`.
void fillTextured(SDL_Surface& target, const Vector2* points, std::size_t count, SDL_Surface& source,
    const PixelRect& bounds, const Mapping& mapping, Rgba tint, bool opaque)
{
    SDL_Rect clip;
    SDL_GetClipRect(&target, &clip);
    const Layout to(*target.format);
    const Layout from(*source.format);
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const int lastX = bounds.x + bounds.width - 1;
    const int lastY = bounds.y + bounds.height - 1;
    // Image points step in 16.16 fixed point along a row: the arithmetic shift floors them.
    constexpr float One = 65536;
    const auto step = [](float value) { return static_cast<std::int64_t>(std::clamp(value, -1e6f, 1e6f) * One); };
    const std::int64_t du = step(mapping.du.x);
    const std::int64_t dv = step(mapping.dv.x);
    forEachSpan(points, count, clip, [&](int y, int x0, int x1) {
        std::uint32_t* pixels = row(target, y);
        const float cx = static_cast<float>(x0) + 0.5f;
        const float cy = static_cast<float>(y) + 0.5f;
        std::int64_t u = step(mapping.du.x * cx + mapping.du.y * cy + mapping.u0);
        std::int64_t v = step(mapping.dv.x * cx + mapping.dv.y * cy + mapping.v0);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const auto su = static_cast<int>(std::clamp<std::int64_t>(u >> 16, bounds.x, lastX));
            const auto sv = static_cast<int>(std::clamp<std::int64_t>(v >> 16, bounds.y, lastY));
            const std::uint32_t texel = row(source, sv)[su];
            const std::uint32_t opacity = opaque ? 255 : from.Alpha(texel);
            if (opacity == 0) {
                continue;
            }
            std::uint32_t r = texel >> from.r & 255;
            std::uint32_t g = texel >> from.g & 255;
            std::uint32_t b = texel >> from.b & 255;
            if (!white) {
                r = div255(r * tint.r);
                g = div255(g * tint.g);
                b = div255(b * tint.b);
            }
            if (opaque) {
                pixels[x] = to.Pack(r, g, b, 255);
            } else {
                blend(pixels[x], to, r, g, b, tint.a == 255 ? opacity : div255(opacity * tint.a));
            }
        }
    });
}

void fillSolid(SDL_Surface& target, const Vector2* points, std::size_t count, Rgba colour)
{
    SDL_Rect clip;
    SDL_GetClipRect(&target, &clip);
    const Layout layout(*target.format);
    forEachSpan(points, count, clip, [&](int y, int x0, int x1) {
        std::uint32_t* pixels = row(target, y);
        if (colour.a == 255) {
            std::fill(pixels + x0, pixels + x1, layout.Pack(colour.r, colour.g, colour.b, 255));
            return;
        }
        for (int x = x0; x < x1; ++x) {
            blend(pixels[x], layout, colour.r, colour.g, colour.b, colour.a);
        }
    });
}

// Holds the surface's pixels in place while it is drawn on, where the surface needs it.
class Locked {
public:
    explicit Locked(SDL_Surface& surface)
        : m_surface(SDL_MUSTLOCK(&surface) ? &surface : nullptr)
    {
        if (m_surface != nullptr) {
            SDL_LockSurface(m_surface);
        }
    }
    ~Locked()
    {
        if (m_surface != nullptr) {
            SDL_UnlockSurface(m_surface);
        }
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_Surface* m_surface;
};

std::uint64_t regionKey(const PixelRect& r)
{
    auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
    return part(r.x) << 48 | part(r.y) << 32 | part(r.width) << 16 | part(r.height);
}

} // namespace

SurfaceCanvas::SurfaceCanvas(SDL_Surface& target)
    : m_target(target)
{
}

SurfaceCanvas::~SurfaceCanvas() = default;

std::shared_ptr<const Image> SurfaceCanvas::Paint(int width, int height, const std::function<void(Canvas&)>& draw)
{
    Engine::SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    {
        SurfaceCanvas canvas(*surface);
        draw(canvas);
    }
    return std::make_shared<const Image>(std::make_unique<Image::Pixels>(Image::Pixels{std::move(surface)}));
}

void SurfaceCanvas::BeginFrame(Rgba colour)
{
    ClearClip();
    SDL_FillRect(&m_target, nullptr, SDL_MapRGBA(m_target.format, colour.r, colour.g, colour.b, colour.a));
}

void SurfaceCanvas::EndFrame()
{
    ClearClip();
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.image.expired(); });
}

void SurfaceCanvas::SetClip(const PixelRect& area)
{
    const SDL_Rect clip{area.x, area.y, area.width, area.height};
    SDL_SetClipRect(&m_target, &clip);
}

void SurfaceCanvas::ClearClip()
{
    SDL_SetClipRect(&m_target, nullptr);
}

void SurfaceCanvas::FillRect(const CanvasRect& area, Rgba colour)
{
    // Whole pixels from the truncated corner, as the software renderer placed rectangles.
    const int x = clamped(area.x, -0x4000, 0x4000);
    const int y = clamped(area.y, -0x4000, 0x4000);
    const int width = clamped(area.width, 0, 0x8000);
    const int height = clamped(area.height, 0, 0x8000);
    if (width == 0 || height == 0) {
        return;
    }
    if (colour.a == 255) {
        SDL_Rect r{x, y, width, height};
        SDL_FillRect(&m_target, &r, SDL_MapRGBA(m_target.format, colour.r, colour.g, colour.b, 255));
        return;
    }
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    const auto right = static_cast<float>(x + width);
    const auto bottom = static_cast<float>(y + height);
    const std::array<Vector2, 4> corners{Vector2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Locked locked(m_target);
    fillSolid(m_target, corners.data(), corners.size(), colour);
}

void SurfaceCanvas::FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour)
{
    const Locked locked(m_target);
    fillSolid(m_target, points.data(), points.size(), colour);
}

void SurfaceCanvas::DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source,
    const CanvasRect& target, Rgba tint, bool flipX, float degrees)
{
    Copy* copy = copyOf(image);
    if (copy == nullptr || source.width <= 0 || source.height <= 0 || !(target.width > 0 && target.height > 0)) {
        return;
    }
    SDL_Surface& pixels = *copy->surface;
    const bool solid = tint.a == 255 && opaque(*copy, source);
    if (degrees == 0 && !flipX) {
        // Upright: SDL's blitters, placed on whole pixels from the truncated corner as the software renderer did.
        SDL_Rect from{source.x, source.y, source.width, source.height};
        SDL_Rect to{clamped(target.x, -0x4000, 0x4000), clamped(target.y, -0x4000, 0x4000),
            clamped(target.width, 0, 0x8000), clamped(target.height, 0, 0x8000)};
        if (to.w == 0 || to.h == 0) {
            return;
        }
        SDL_SetSurfaceColorMod(&pixels, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(&pixels, tint.a);
        SDL_SetSurfaceBlendMode(&pixels, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (to.w == from.w && to.h == from.h) {
            SDL_BlitSurface(&pixels, &from, &m_target, &to);
        } else {
            SDL_BlitScaled(&pixels, &from, &m_target, &to);
        }
        return;
    }
    // Turned clockwise about the centre of the target (y points down), the source mirrored first.
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector2 centre{target.x + target.width / 2, target.y + target.height / 2};
    auto at = [&](float dx, float dy) { return Vector2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    const float hw = target.width / 2;
    const float hh = target.height / 2;
    const auto left = static_cast<float>(flipX ? source.x + source.width : source.x);
    const auto right = static_cast<float>(flipX ? source.x : source.x + source.width);
    const auto top = static_cast<float>(source.y);
    const auto bottom = static_cast<float>(source.y + source.height);
    const std::array<CanvasVertex, 4> corners{CanvasVertex{at(-hw, -hh), {left, top}}, {at(hw, -hh), {right, top}},
        {at(hw, hh), {right, bottom}}, {at(-hw, hh), {left, bottom}}};
    Mapping mapping;
    if (!Mapping::Of({corners[0], corners[1], corners[2]}, mapping)) {
        return;
    }
    const std::array<Vector2, 4> points{
        corners[0].position, corners[1].position, corners[2].position, corners[3].position};
    const Locked locked(m_target);
    fillTextured(m_target, points.data(), points.size(), pixels, source, mapping, tint, solid);
}

void SurfaceCanvas::DrawImageFan(
    const std::shared_ptr<const Image>& image, const std::vector<CanvasVertex>& vertices, Rgba tint)
{
    Copy* copy = copyOf(image);
    if (copy == nullptr || vertices.size() < 3) {
        return;
    }
    SDL_Surface& pixels = *copy->surface;
    const PixelRect whole{0, 0, pixels.w, pixels.h};
    const bool solid = tint.a == 255 && opaque(*copy, whole);
    const Locked locked(m_target);
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        Mapping mapping;
        if (!Mapping::Of({vertices[0], vertices[i], vertices[i + 1]}, mapping)) {
            continue;
        }
        const std::array<Vector2, 3> points{vertices[0].position, vertices[i].position, vertices[i + 1].position};
        fillTextured(m_target, points.data(), points.size(), pixels, whole, mapping, tint, solid);
    }
}

SurfaceCanvas::Copy* SurfaceCanvas::copyOf(const std::shared_ptr<const Image>& image)
{
    if (!image) {
        return nullptr;
    }
    Copy& slot = m_copies[image.get()];
    // Also when a new image lives at the address of one that is gone.
    if (slot.image.expired()) {
        slot.image = image;
        slot.opaque.clear();
        // The target's own format, so no draw converts; one with alpha where the target has none.
        const Uint32 format = m_target.format->Amask != 0 ? m_target.format->format : SDL_PIXELFORMAT_ARGB8888;
        slot.surface.reset(SDL_ConvertSurfaceFormat(image->GetPixels().surface.get(), format, 0));
    }
    return slot.surface ? &slot : nullptr;
}

bool SurfaceCanvas::opaque(Copy& copy, const PixelRect& region)
{
    const auto [entry, added] = copy.opaque.try_emplace(regionKey(region), true);
    if (!added) {
        return entry->second;
    }
    SDL_Surface& pixels = *copy.surface;
    const Layout layout(*pixels.format);
    const int x0 = std::max(region.x, 0);
    const int x1 = std::min(region.x + region.width, pixels.w);
    const int y0 = std::max(region.y, 0);
    const int y1 = std::min(region.y + region.height, pixels.h);
    for (int y = y0; y < y1 && entry->second; ++y) {
        const std::uint32_t* line = row(pixels, y);
        entry->second = std::all_of(line + x0, line + x1, [&](std::uint32_t p) { return layout.Alpha(p) == 255; });
    }
    return entry->second;
}

} // namespace Platform
