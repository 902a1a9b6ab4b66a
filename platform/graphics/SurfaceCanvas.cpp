#include "platform/graphics/SurfaceCanvas.h"

#include <SDL.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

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
    Vector2 low = points[0];
    Vector2 high = points[0];
    // Upright rectangles, as most pictures are laid, have the same span on every row.
    bool upright = true;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % count];
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
        upright = upright && (a.x == b.x || a.y == b.y);
    }
    const int y0 = clamped(std::ceil(low.y - 0.5f), clip.y, clip.y + clip.h);
    const int y1 = clamped(std::ceil(high.y - 0.5f), clip.y, clip.y + clip.h);
    if (upright) {
        const int x0 = clamped(std::ceil(low.x - 0.5f), clip.x, clip.x + clip.w);
        const int x1 = clamped(std::ceil(high.x - 0.5f), clip.x, clip.x + clip.w);
        for (int y = y0; y < y1 && x0 < x1; ++y) {
            span(y, x0, x1);
        }
        return;
    }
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

    // Whether the corner's image point is the one the mapping shows at its position, to a hundredth of a pixel.
    bool Shows(const CanvasVertex& corner) const
    {
        const Vector2 p = corner.position;
        return std::abs(du.x * p.x + du.y * p.y + u0 - corner.imagePoint.x) < 0.01f
            && std::abs(dv.x * p.x + dv.y * p.y + v0 - corner.imagePoint.y) < 0.01f;
    }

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

// How a picture's pixels go onto the target, from the cheapest: copied (an opaque region, untinted),
// blended by their alpha (faded at most), tinted and blended, or by the full rule (a target that is not
// opaque throughout, or a picture in another format).
enum class Lay { Copy, Blend, Tint, Full };

// Both in one layout and the target opaque: red and blue are worked out side by side in one word, green and
// alpha in another, and alpha comes out 255.
std::uint32_t blendPacked(std::uint32_t under, std::uint32_t over, std::uint32_t opacity, std::uint32_t opaqueBits)
{
    constexpr std::uint32_t Lanes = 0x00FF00FF;
    const std::uint32_t rest = 255 - opacity;
    auto mix = [&](std::uint32_t s, std::uint32_t d) {
        const std::uint32_t x = s * opacity + d * rest + 0x00800080;
        return (x + (x >> 8 & Lanes)) >> 8 & Lanes;
    };
    return mix(over & Lanes, under & Lanes) | mix(over >> 8 & Lanes, under >> 8 & Lanes) << 8 | opaqueBits;
}

#ifdef __SSE2__
// Four pixels blended at once, their channels in 16-bit lanes, by the same sums as blendPacked.
class Quad {
public:
    Quad(const Layout& layout, Rgba tint, bool tinted)
        : m_alphaShift(_mm_cvtsi32_si128(layout.a))
        , m_fade(_mm_set1_epi32(tint.a))
        , m_opaqueBits(_mm_set1_epi32(static_cast<int>(255u << layout.a)))
        , m_faded(tint.a != 255)
        , m_tinted(tinted)
    {
        std::array<std::int16_t, 4> lanes{255, 255, 255, 255};
        lanes[static_cast<std::size_t>(layout.r / 8)] = tint.r;
        lanes[static_cast<std::size_t>(layout.g / 8)] = tint.g;
        lanes[static_cast<std::size_t>(layout.b / 8)] = tint.b;
        m_tint = _mm_setr_epi16(lanes[0], lanes[1], lanes[2], lanes[3], lanes[0], lanes[1], lanes[2], lanes[3]);
    }

    // Of four pixels: whether all are transparent, as the margins of pictures are, and leave the target as it
    // is, or all opaque and shown as they are.
    static constexpr int Clear = 0xFFFF;
    static constexpr int Opaque = 0x10000;
    int Opacity(__m128i over) const
    {
        const __m128i alpha = _mm_and_si128(_mm_srl_epi32(over, m_alphaShift), _mm_set1_epi32(255));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
        if (clear == 0 && !m_faded && !m_tinted
            && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
            return Opaque;
        }
        return clear;
    }

    __m128i Blend(__m128i under, __m128i over) const
    {
        const __m128i zero = _mm_setzero_si128();
        __m128i alpha = _mm_and_si128(_mm_srl_epi32(over, m_alphaShift), _mm_set1_epi32(255));
        if (m_faded) {
            alpha = div255(_mm_mullo_epi16(alpha, m_fade));
        }
        // Each pixel's opacity in the four lanes of its channels.
        const __m128i pairs = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i low
            = mix(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i high
            = mix(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi32(pairs, pairs));
        return _mm_or_si128(_mm_packus_epi16(low, high), m_opaqueBits);
    }

private:
    static __m128i div255(__m128i x)
    {
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }

    __m128i mix(__m128i under, __m128i over, __m128i opacity) const
    {
        if (m_tinted) {
            over = div255(_mm_mullo_epi16(over, m_tint));
        }
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), opacity);
        return div255(_mm_add_epi16(_mm_mullo_epi16(over, opacity), _mm_mullo_epi16(under, rest)));
    }

    __m128i m_alphaShift;
    __m128i m_fade;
    __m128i m_opaqueBits;
    __m128i m_tint = _mm_setzero_si128();
    bool m_faded;
    bool m_tinted;
};
#endif

template <Lay How> struct Texels {

    SDL_Surface& target;
    SDL_Surface& source;
    Layout to;
    Layout from;
    Rgba tint;
    bool opaque;

    void Span(std::uint32_t* out, int count, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
        const PixelRect& bounds) const
    {
        const int lastX = bounds.x + bounds.width - 1;
        const int lastY = bounds.y + bounds.height - 1;
        auto inside = [](std::int64_t at, int low, int high) { return (at >> 16) >= low && (at >> 16) <= high; };
        const std::int64_t steps = count - 1;
        // The points step along a line, so a span whose ends sample inside the bounds samples inside throughout.
        const bool within = inside(u, bounds.x, lastX) && inside(u + du * steps, bounds.x, lastX)
            && inside(v, bounds.y, lastY) && inside(v + dv * steps, bounds.y, lastY);
        if (within && dv == 0) {
            // Along a row of the picture, as upright pictures are drawn.
            const std::uint32_t* line = row(source, static_cast<int>(v >> 16));
            if (du == 1 << 16) {
                const std::uint32_t* in = line + (u >> 16);
                if constexpr (How == Lay::Copy) {
                    std::copy_n(in, count, out);
                } else {
                    layAll(out, count, [&] { return *in++; });
                }
                return;
            }
            layAll(out, count, [&] {
                const std::uint32_t texel = line[u >> 16];
                u += du;
                return texel;
            });
            return;
        }
        const auto* base = static_cast<const std::uint8_t*>(source.pixels);
        const std::int64_t pitch = source.pitch;
        if (within) {
            layAll(out, count, [&] {
                const auto* texel = base + (v >> 16) * pitch + (u >> 16) * 4;
                u += du;
                v += dv;
                return *reinterpret_cast<const std::uint32_t*>(texel);
            });
            return;
        }
        layAll(out, count, [&] {
            const std::int64_t su = std::clamp<std::int64_t>(u >> 16, bounds.x, lastX);
            const std::int64_t sv = std::clamp<std::int64_t>(v >> 16, bounds.y, lastY);
            u += du;
            v += dv;
            return *reinterpret_cast<const std::uint32_t*>(base + sv * pitch + su * 4);
        });
    }

    template <typename Sample> void layAll(std::uint32_t* out, int count, Sample&& sample) const
    {
        int i = 0;
#ifdef __SSE2__
        if constexpr (How == Lay::Blend || How == Lay::Tint) {
            const Quad quad(to, tint, How == Lay::Tint);
            alignas(16) std::array<std::uint32_t, 4> texels;
            for (; i + 4 <= count; i += 4) {
                for (std::uint32_t& texel : texels) {
                    texel = sample();
                }
                auto* at = reinterpret_cast<__m128i*>(out + i);
                const __m128i over = _mm_load_si128(reinterpret_cast<const __m128i*>(texels.data()));
                const int opacity = quad.Opacity(over);
                if (opacity == Quad::Opaque) {
                    _mm_storeu_si128(at, over);
                } else if (opacity != Quad::Clear) {
                    _mm_storeu_si128(at, quad.Blend(_mm_loadu_si128(at), over));
                }
            }
        }
#endif
        for (; i < count; ++i) {
            lay(out[i], sample());
        }
    }

    void lay(std::uint32_t& out, std::uint32_t texel) const
    {
        const std::uint32_t opaqueBits = to.alpha ? 255u << to.a : 0;
        if constexpr (How == Lay::Copy) {
            out = texel | opaqueBits;
        } else if constexpr (How == Lay::Blend) {
            const std::uint32_t opacity = tint.a == 255 ? from.Alpha(texel) : div255(from.Alpha(texel) * tint.a);
            if (opacity == 255) {
                out = texel | opaqueBits;
            } else if (opacity != 0) {
                out = blendPacked(out, texel, opacity, opaqueBits);
            }
        } else {
            const std::uint32_t opacity = opaque ? tint.a : div255(from.Alpha(texel) * tint.a);
            if (opacity == 0) {
                return;
            }
            const std::uint32_t r = div255((texel >> from.r & 255) * tint.r);
            const std::uint32_t g = div255((texel >> from.g & 255) * tint.g);
            const std::uint32_t b = div255((texel >> from.b & 255) * tint.b);
            if constexpr (How == Lay::Tint) {
                out = blendPacked(out, to.Pack(r, g, b, 255), opacity, opaqueBits);
            } else {
                blend(out, to, r, g, b, opacity);
            }
        }
    }
};

// Fills the convex polygon with the pixels of `source` that `mapping` shows there, nearest first, kept inside
// `bounds` of the source, multiplied by `tint`. `opaque` tells that the bounds hold no translucent pixel,
// `opaqueTarget` that the target has none either.
template <Lay How>
void fillTextured(const Texels<How>& texels, const Vector2* points, std::size_t count, const PixelRect& bounds,
    const Mapping& mapping)
{
    SDL_Rect clip;
    SDL_GetClipRect(&texels.target, &clip);
    // Image points step in 16.16 fixed point along a row: the arithmetic shift floors them.
    constexpr float One = 65536;
    const auto fixed = [](float value) { return static_cast<std::int64_t>(std::clamp(value, -1e6f, 1e6f) * One); };
    const std::int64_t du = fixed(mapping.du.x);
    const std::int64_t dv = fixed(mapping.dv.x);
    forEachSpan(points, count, clip, [&](int y, int x0, int x1) {
        const float cx = static_cast<float>(x0) + 0.5f;
        const float cy = static_cast<float>(y) + 0.5f;
        texels.Span(row(texels.target, y) + x0, x1 - x0, fixed(mapping.du.x * cx + mapping.du.y * cy + mapping.u0),
            fixed(mapping.dv.x * cx + mapping.dv.y * cy + mapping.v0), du, dv, bounds);
    });
}

void fillTextured(SDL_Surface& target, bool opaqueTarget, const Vector2* points, std::size_t count, SDL_Surface& source,
    const PixelRect& bounds, const Mapping& mapping, Rgba tint, bool opaque)
{
    const Layout to(*target.format);
    const Layout from(*source.format);
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const bool packed = opaqueTarget && target.format->format == source.format->format;
    auto fill = [&]<Lay How>() {
        fillTextured(Texels<How>{target, source, to, from, tint, opaque}, points, count, bounds, mapping);
    };
    if (!packed) {
        fill.template operator()<Lay::Full>();
    } else if (white && opaque && tint.a == 255) {
        fill.template operator()<Lay::Copy>();
    } else if (white) {
        fill.template operator()<Lay::Blend>();
    } else {
        fill.template operator()<Lay::Tint>();
    }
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
    , m_opaque(target.format->Amask == 0)
{
    if (target.format->BytesPerPixel != 4) {
        throw std::invalid_argument("A canvas draws on 32-bit pixels only");
    }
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
    m_opaque = colour.a == 255 || m_target.format->Amask == 0;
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
    // Samples never leave the image, whatever region was asked for.
    const int x0 = std::max(source.x, 0);
    const int y0 = std::max(source.y, 0);
    const PixelRect bounds{
        x0, y0, std::min(source.x + source.width, pixels.w) - x0, std::min(source.y + source.height, pixels.h) - y0};
    if (bounds.width <= 0 || bounds.height <= 0) {
        return;
    }
    const bool solid = tint.a == 255 && opaque(*copy, bounds);
    CanvasRect placed = target;
    if (degrees == 0 && !flipX) {
        // Upright pictures stand on whole pixels from the truncated corner, as SDL's renderer placed them.
        placed = {static_cast<float>(clamped(target.x, -0x4000, 0x4000)),
            static_cast<float>(clamped(target.y, -0x4000, 0x4000)),
            static_cast<float>(clamped(target.width, 0, 0x8000)),
            static_cast<float>(clamped(target.height, 0, 0x8000))};
    }
    // Turned clockwise about the centre of the target (y points down), the source mirrored first.
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector2 centre{placed.x + placed.width / 2, placed.y + placed.height / 2};
    auto at = [&](float dx, float dy) { return Vector2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    const float hw = placed.width / 2;
    const float hh = placed.height / 2;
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
    fillTextured(m_target, m_opaque, points.data(), points.size(), pixels, bounds, mapping, tint, solid);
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
    Mapping mapping;
    if (vertices.size() == 4 && Mapping::Of({vertices[0], vertices[1], vertices[2]}, mapping)
        && mapping.Shows(vertices[3])) {
        // A picture laid on a parallelogram, as figures' pieces are: one shape, not two triangles.
        const std::array<Vector2, 4> points{
            vertices[0].position, vertices[1].position, vertices[2].position, vertices[3].position};
        fillTextured(m_target, m_opaque, points.data(), points.size(), pixels, whole, mapping, tint, solid);
        return;
    }
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        if (!Mapping::Of({vertices[0], vertices[i], vertices[i + 1]}, mapping)) {
            continue;
        }
        const std::array<Vector2, 3> points{vertices[0].position, vertices[i].position, vertices[i + 1].position};
        fillTextured(m_target, m_opaque, points.data(), points.size(), pixels, whole, mapping, tint, solid);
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
