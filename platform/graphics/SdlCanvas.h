#pragma once

#include <map>
#include <memory>

#include "platform/display/SdlDeleter.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/OpacityMask.h"

namespace Platform {

// Draws on an SDL renderer's current target. Keeps a texture for each image it has drawn, for as long as the
// image lives, and takes the image's pixels once the texture holds them (Image.h), keeping only which pixels are
// opaque: opaque regions are drawn without blending. The textures go with the renderer they belong to: lives no
// longer than the renderer.
class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer& renderer);
    ~SdlCanvas() override;

    // Clears the target to `colour` and starts a frame.
    void BeginFrame(Rgba colour);
    // Lifts the clip and lets go of the textures of images that are gone.
    void EndFrame();

    void SetClip(const PixelRect& area) override;
    void ClearClip() override;
    void FillRect(const CanvasRect& area, Rgba colour) override;
    void FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour) override;
    void DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source, const CanvasRect& target,
        Rgba tint, bool flipX, float degrees) override;
    void DrawImageFan(
        const std::shared_ptr<const Image>& image, const std::vector<CanvasVertex>& vertices, Rgba tint) override;
    void Prepare(const std::shared_ptr<const Image>& image) override;

private:
    struct Texture {
        std::weak_ptr<const Image> image;
        Engine::SdlPtr<SDL_Texture> texture;
        std::unique_ptr<OpacityMask> opacity;
    };

    // Null when the renderer cannot take the image.
    Texture* textureOf(const std::shared_ptr<const Image>& image);
    // The texture tinted, blending unless `region` is opaque and the tint too.
    static SDL_Texture* tinted(Texture& texture, Rgba tint, const PixelRect& region);

    SDL_Renderer& m_renderer;
    std::map<const Image*, Texture> m_textures;
};

} // namespace Platform
