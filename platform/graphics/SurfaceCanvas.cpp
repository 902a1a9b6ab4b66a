/*
 * Draws canvas calls into the pixels of an SDL surface on the CPU. Shapes and pictures are turned
 * into corner points and handed to the fill routines, with a mapping from canvas to image for
 * pictures; plain opaque rectangles go to SDL directly. copyOf supplies each picture in a format
 * fit for the target and takes over or frees the image's own pixels. Two facts decide how a
 * picture is filled: whether the target is opaque, which BeginFrame settles, and whether the drawn
 * region and tint are, which is remembered per region.
 */
#include "platform/graphics/SurfaceCanvas.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/graphics/ImagePixels.h"
#include "platform/graphics/SurfaceFill.h"

namespace Platform {
namespace {

using Engine::Vector2;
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
    // A copy would unlock the surface a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    // Null when the surface needs no lock, so both ends do nothing.
    SDL_Surface* m_surface;
};

// Each number keeps its low 16 bits, so rectangles with numbers from -32768 to 32767 get keys of
// their own.
std::uint64_t regionKey(const PixelRect& r)
{
    auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
    return part(r.x) << 48 | part(r.y) << 32 | part(r.width) << 16 | part(r.height);
}

} // namespace

// A surface without an alpha channel is opaque from the start; one with alpha counts as
// translucent until BeginFrame clears it with an opaque colour.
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
    // A width or height below 1 becomes 1, so an empty request still gives an image. SDL hands the
    // pixels out zeroed, which is transparent here, so no BeginFrame is needed.
    Engine::SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    {
        // The canvas refers to the surface, so it ends with this block, before the surface moves
        // into the image.
        SurfaceCanvas canvas(*surface);
        draw(canvas);
    }
    return std::make_shared<const Image>(std::make_unique<Image::Pixels>(Image::Pixels{std::move(surface)}));
}

void SurfaceCanvas::BeginFrame(Rgba colour)
{
    // Without an alpha channel the target stays opaque even when the clear colour is translucent.
    m_opaque = colour.a == 255 || m_target.format->Amask == 0;
    // SDL_FillRect keeps to the clip, so one left over would leave part of the surface uncleared.
    ClearClip();
    SDL_FillRect(&m_target, nullptr, SDL_MapRGBA(m_target.format, colour.r, colour.g, colour.b, colour.a));
}

void SurfaceCanvas::EndFrame()
{
    ClearClip();
    // Entries are keyed by address but do not keep their image alive, so they are swept once a
    // frame.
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
    const int x = ClampedPixel(area.x, -0x4000, 0x4000);
    const int y = ClampedPixel(area.y, -0x4000, 0x4000);
    const int width = ClampedPixel(area.width, 0, 0x8000);
    const int height = ClampedPixel(area.height, 0, 0x8000);
    if (width == 0 || height == 0) {
        return;
    }
    // Full alpha hides what lies below, so SDL can write the colour straight in, within the clip.
    // Only translucent colours go on to the blending fill.
    if (colour.a == 255) {
        SDL_Rect r{x, y, width, height};
        SDL_FillRect(&m_target, &r, SDL_MapRGBA(m_target.format, colour.r, colour.g, colour.b, 255));
        return;
    }
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    const auto right = static_cast<float>(x + width);
    const auto bottom = static_cast<float>(y + height);
    // The far edges are exclusive: x 10 and width 5 give edges at 10 and 15, covering pixels 10 to
    // 14.
    const std::array<Vector2, 4> corners{Vector2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Locked locked(m_target);
    FillColour(m_target, corners.data(), corners.size(), colour);
}

void SurfaceCanvas::FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour)
{
    const Locked locked(m_target);
    FillColour(m_target, points.data(), points.size(), colour);
}

void SurfaceCanvas::DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source,
    const CanvasRect& target, Rgba tint, bool flipX, float degrees)
{
    Copy* copy = copyOf(image);
    // Written as a negated test so that a NaN size is turned away too.
    if (copy == nullptr || source.width <= 0 || source.height <= 0 || !(target.width > 0 && target.height > 0)) {
        return;
    }
    SDL_Surface& pixels = *copy->surface;
    // Samples never leave the image, whatever region was asked for.
    const int x0 = std::max(source.x, 0);
    const int y0 = std::max(source.y, 0);
    // A source at x -2 and 10 wide, on an image 100 wide, gives bounds from 0 with width 8.
    const PixelRect bounds{
        x0, y0, std::min(source.x + source.width, pixels.w) - x0, std::min(source.y + source.height, pixels.h) - y0};
    if (bounds.width <= 0 || bounds.height <= 0) {
        return;
    }
    // Asked of the clipped bounds, as only those pixels can be sampled. A translucent tint needs
    // blending anyway, so it skips the lookup.
    const bool solid = tint.a == 255 && opaque(*copy, bounds);
    // Turned or mirrored pictures keep their fractional place and size.
    CanvasRect placed = target;
    if (degrees == 0 && !flipX) {
        // Upright pictures stand on whole pixels from the truncated corner, as SDL's renderer placed them.
        placed = {static_cast<float>(ClampedPixel(target.x, -0x4000, 0x4000)),
            static_cast<float>(ClampedPixel(target.y, -0x4000, 0x4000)),
            static_cast<float>(ClampedPixel(target.width, 0, 0x8000)),
            static_cast<float>(ClampedPixel(target.height, 0, 0x8000))};
    }
    // Turned clockwise about the centre of the target (y points down), the source mirrored first.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector2 centre{placed.x + placed.width / 2, placed.y + placed.height / 2};
    // Turns an offset from the centre. At 90 degrees c is 0 and s is 1, so (hw, 0) lands hw below
    // the centre: right becomes down, which is clockwise.
    auto at = [&](float dx, float dy) { return Vector2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    const float hw = placed.width / 2;
    const float hh = placed.height / 2;
    // The corners use the source as asked for, not the bounds, so cutting it to the image does not
    // change the stretch. Mirroring swaps the two sides: x 10 and width 20 give left 30 and right
    // 10.
    const auto left = static_cast<float>(flipX ? source.x + source.width : source.x);
    const auto right = static_cast<float>(flipX ? source.x : source.x + source.width);
    const auto top = static_cast<float>(source.y);
    const auto bottom = static_cast<float>(source.y + source.height);
    const std::array<CanvasVertex, 4> corners{CanvasVertex{at(-hw, -hh), {left, top}}, {at(hw, -hh), {right, top}},
        {at(hw, hh), {right, bottom}}, {at(-hw, hh), {left, bottom}}};
    // Three corners settle the mapping of a rectangle; the fourth follows from them.
    TextureMapping mapping;
    if (!TextureMapping::Of({corners[0], corners[1], corners[2]}, mapping)) {
        return;
    }
    const std::array<Vector2, 4> points{
        corners[0].position, corners[1].position, corners[2].position, corners[3].position};
    const Locked locked(m_target);
    FillPicture(m_target, m_opaque, points.data(), points.size(), pixels, bounds, mapping, tint, solid);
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
    // The corners may point anywhere in the image, so the whole of it has to be opaque.
    const bool solid = tint.a == 255 && opaque(*copy, whole);
    const Locked locked(m_target);
    TextureMapping mapping;
    // The mapping is made from the first three corners, and the fourth must agree with it;
    // otherwise the fan is drawn as triangles.
    if (vertices.size() == 4 && TextureMapping::Of({vertices[0], vertices[1], vertices[2]}, mapping)
        && mapping.Shows(vertices[3])) {
        // A picture laid on a parallelogram, as figures' pieces are: one shape, not two triangles.
        const std::array<Vector2, 4> points{
            vertices[0].position, vertices[1].position, vertices[2].position, vertices[3].position};
        FillPicture(m_target, m_opaque, points.data(), points.size(), pixels, whole, mapping, tint, solid);
        return;
    }
    // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4, each with a mapping of its own. One
    // that yields no mapping is left out and the rest are still drawn.
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        if (!TextureMapping::Of({vertices[0], vertices[i], vertices[i + 1]}, mapping)) {
            continue;
        }
        const std::array<Vector2, 3> points{vertices[0].position, vertices[i].position, vertices[i + 1].position};
        FillPicture(m_target, m_opaque, points.data(), points.size(), pixels, whole, mapping, tint, solid);
    }
}

void SurfaceCanvas::Prepare(const std::shared_ptr<const Image>& image)
{
    // Called for its effect on m_copies alone; a null image does nothing.
    copyOf(image);
}

// The pointer stays good while other images are added, until EndFrame erases the entry.
SurfaceCanvas::Copy* SurfaceCanvas::copyOf(const std::shared_ptr<const Image>& image)
{
    if (!image) {
        return nullptr;
    }
    Copy& slot = m_copies[image.get()];
    // Also when a new image lives at the address of one that is gone.
    if (slot.image.expired()) {
        slot.image = image;
        // The remembered answers belong to the image that lived at this address before.
        slot.opaque.clear();
        // The target's own format, so no draw converts; one with alpha where the target has none.
        const Uint32 format
            = m_target.format->Amask != 0 ? m_target.format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        const Image::Pixels* pixels = image->GetPixels();
        // Null pixels: another canvas shows this image.
        if (pixels == nullptr) {
            slot.surface.reset();
        } else if (pixels->surface->format->format == format && SDL_HasColorKey(pixels->surface.get()) == SDL_FALSE) {
            // Pixels in the target's format serve as they are.
            slot.surface = std::move(image->TakePixels()->surface);
        } else {
            // Another format, or a colour key, needs a converted copy. When that fails the image
            // keeps its pixels, and the slot stays empty, so this canvas does not try again while
            // the image lives.
            slot.surface.reset(SDL_ConvertSurfaceFormat(pixels->surface.get(), format, 0));
            if (slot.surface) {
                // The copy is what this canvas draws from: the image's own pixels are not needed any more.
                image->TakePixels();
            }
        }
    }
    return slot.surface ? &slot : nullptr;
}

// Scans a region the first time it is asked for and remembers the answer with the copy, whose
// pixels do not change while its image lives.
bool SurfaceCanvas::opaque(Copy& copy, const PixelRect& region)
{
    // One lookup both finds and inserts; the false is a placeholder that the scan replaces at
    // once.
    const auto [entry, added] = copy.opaque.try_emplace(regionKey(region), false);
    if (added) {
        entry->second = AllOpaque(*copy.surface, region);
    }
    return entry->second;
}

} // namespace Platform
