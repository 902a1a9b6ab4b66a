/*
 * Passes canvas calls on to an SDL renderer and owns the textures they need. An image draw first
 * goes through textureOf, which makes the texture and its opacity mask when the image is new, then
 * through tinted, which sets blending and tint on that texture just before it is drawn. BeginFrame
 * sets the blend mode that the plain fills rely on, and EndFrame drops the textures of images no
 * longer alive.
 */
#include "platform/graphics/SdlCanvas.h"

#include <SDL.h>

#include "platform/graphics/ImagePixels.h"

namespace Platform {
namespace {

SDL_Color sdlColour(Rgba c)
{
    return {c.r, c.g, c.b, c.a};
}

SDL_FRect sdlRect(const CanvasRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

// Index triples for a fan around vertex 0, given how many vertices follow it: 3 give 0 1 2 and 0 2
// 3, a quad.
std::vector<int> fanIndices(int outerPoints)
{
    std::vector<int> indices;
    for (int i = 1; i + 1 <= outerPoints; ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    return indices;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer)
    : m_renderer(renderer)
{
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::BeginFrame(Rgba colour)
{
    SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&m_renderer);
    // Fills without a texture use the renderer's own blend mode; without this, translucent colours
    // would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::EndFrame()
{
    ClearClip();
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.image.expired(); });
}

void SdlCanvas::SetClip(const PixelRect& area)
{
    const SDL_Rect clip{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(&m_renderer, &clip);
}

void SdlCanvas::ClearClip()
{
    SDL_RenderSetClipRect(&m_renderer, nullptr);
}

void SdlCanvas::FillRect(const CanvasRect& area, Rgba colour)
{
    SDL_SetRenderDrawColor(&m_renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect r = sdlRect(area);
    SDL_RenderFillRectF(&m_renderer, &r);
}

void SdlCanvas::FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour)
{
    if (points.size() < 3) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    for (const Engine::Vector2& p : points) {
        vertices.push_back({{p.x, p.y}, sdlColour(colour), {0, 0}});
    }
    const std::vector<int> indices = fanIndices(static_cast<int>(points.size()) - 1);
    SDL_RenderGeometry(&m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

void SdlCanvas::DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source, const CanvasRect& target,
    Rgba tint, bool flipX, float degrees)
{
    Texture* texture = textureOf(image);
    if (texture == nullptr) {
        return;
    }
    const SDL_Rect src{source.x, source.y, source.width, source.height};
    const SDL_FRect dst = sdlRect(target);
    // With a null centre SDL turns the picture about the middle of dst.
    SDL_RenderCopyExF(&m_renderer, tinted(*texture, tint, source), &src, &dst, degrees, nullptr,
        flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlCanvas::DrawImageFan(
    const std::shared_ptr<const Image>& image, const std::vector<CanvasVertex>& vertices, Rgba tint)
{
    Texture* texture = textureOf(image);
    if (texture == nullptr || vertices.size() < 3) {
        return;
    }
    // SDL wants texture coordinates from 0 to 1, so image pixels are divided by the size: 32 of
    // 128 becomes 0.25. The image still knows its size after its pixels were taken.
    const auto width = static_cast<float>(image->Width());
    const auto height = static_cast<float>(image->Height());
    std::vector<SDL_Vertex> corners;
    for (const CanvasVertex& v : vertices) {
        corners.push_back(
            {{v.position.x, v.position.y}, sdlColour(tint), {v.imagePoint.x / width, v.imagePoint.y / height}});
    }
    const std::vector<int> indices = fanIndices(static_cast<int>(corners.size()) - 1);
    // SDL ignores a texture's colour and alpha modulation for geometry, which is why the vertices
    // carry the tint. The corners may show any part of the image, so blending goes off only if the
    // whole of it is opaque.
    SDL_RenderGeometry(&m_renderer, tinted(*texture, tint, {0, 0, image->Width(), image->Height()}), corners.data(),
        static_cast<int>(corners.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::Prepare(const std::shared_ptr<const Image>& image)
{
    textureOf(image);
}

// The pointer stays good while other images are added, since map nodes do not move, until EndFrame
// erases the entry.
SdlCanvas::Texture* SdlCanvas::textureOf(const std::shared_ptr<const Image>& image)
{
    if (!image) {
        return nullptr;
    }
    // A slot made just now holds an empty weak pointer, which counts as expired, so new images and
    // reused addresses take the same path.
    Texture& slot = m_textures[image.get()];
    // Also when a new image lives at the address of one that is gone.
    if (slot.image.expired()) {
        slot.image = image;
        const Image::Pixels* pixels = image->GetPixels();
        // Null pixels: another canvas shows this image.
        slot.texture.reset(
            pixels != nullptr ? SDL_CreateTextureFromSurface(&m_renderer, pixels->surface.get()) : nullptr);
        // The mask must be read before the pixels are taken, as dropping the result of TakePixels
        // frees the surface. If no texture could be made, the image keeps its pixels, and this
        // canvas does not try again while the image lives.
        if (slot.texture) {
            slot.opacity = std::make_unique<OpacityMask>(*pixels->surface);
            image->TakePixels();
        }
    }
    return slot.texture ? &slot : nullptr;
}

SDL_Texture* SdlCanvas::tinted(Texture& texture, Rgba tint, const PixelRect& region)
{
    SDL_Texture* t = texture.texture.get();
    const bool opaque = tint.a == 255 && texture.opacity->AllOpaque(region);
    // These settings stay on the texture from one draw to the next, so they are all set anew each
    // time.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    return t;
}

} // namespace Platform
