#include "platform/graphics/SurfaceFill.h"

#include <SDL.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <cmath>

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

int clampedPixel(float value, int low, int high)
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
    const int y0 = clampedPixel(std::ceil(low.y - 0.5f), clip.y, clip.y + clip.h);
    const int y1 = clampedPixel(std::ceil(high.y - 0.5f), clip.y, clip.y + clip.h);
    if (upright) {
        const int x0 = clampedPixel(std::ceil(low.x - 0.5f), clip.x, clip.x + clip.w);
        const int x1 = clampedPixel(std::ceil(high.x - 0.5f), clip.x, clip.x + clip.w);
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
        const int x0 = clampedPixel(std::ceil(left - 0.5f), clip.x, clip.x + clip.w);
        const int x1 = clampedPixel(std::ceil(right - 0.5f), clip.x, clip.x + clip.w);
        if (x0 < x1) {
            span(y, x0, x1);
        }
    }
}

std::uint32_t* row(SDL_Surface& surface, int y)
{
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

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
#ifdef __SSE2__
    Quad quad{to, tint, How == Lay::Tint};
#endif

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
    const TextureMapping& mapping)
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

void fillPicture(SDL_Surface& target, bool opaqueTarget, const Vector2* points, std::size_t count, SDL_Surface& source,
    const PixelRect& bounds, const TextureMapping& mapping, Rgba tint, bool opaque)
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

void fillColour(SDL_Surface& target, const Vector2* points, std::size_t count, Rgba colour)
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

} // namespace

int ClampedPixel(float value, int low, int high)
{
    return clampedPixel(value, low, high);
}

bool TextureMapping::Shows(const CanvasVertex& corner) const
{
    const Vector2 p = corner.position;
    return std::abs(du.x * p.x + du.y * p.y + u0 - corner.imagePoint.x) < 0.01f
        && std::abs(dv.x * p.x + dv.y * p.y + v0 - corner.imagePoint.y) < 0.01f;
}

bool TextureMapping::Of(const std::array<CanvasVertex, 3>& corners, TextureMapping& out)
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

void FillColour(SDL_Surface& target, const Vector2* points, std::size_t count, Rgba colour)
{
    fillColour(target, points, count, colour);
}

void FillPicture(SDL_Surface& target, bool opaqueTarget, const Vector2* points, std::size_t count, SDL_Surface& source,
    const PixelRect& bounds, const TextureMapping& mapping, Rgba tint, bool opaque)
{
    fillPicture(target, opaqueTarget, points, count, source, bounds, mapping, tint, opaque);
}

bool AllOpaque(SDL_Surface& pixels, const PixelRect& region)
{
    const Layout layout(*pixels.format);
    const int x0 = std::max(region.x, 0);
    const int x1 = std::min(region.x + region.width, pixels.w);
    const int y0 = std::max(region.y, 0);
    const int y1 = std::min(region.y + region.height, pixels.h);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* line = row(pixels, y);
        if (!std::all_of(line + x0, line + x1, [&](std::uint32_t p) { return layout.Alpha(p) == 255; })) {
            return false;
        }
    }
    return true;
}

} // namespace Platform
