#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/display/SdlDeleter.h"
#include "platform/graphics/Canvas.h"

namespace Platform {

// Draws straight into the pixels of a 32-bit SDL surface on the CPU: shapes are filled span by span, pictures
// sampled pixel by pixel (the nearest), upright, stretched, turned, mirrored or fanned alike. A software renderer would
// allocate, fill, blend and free a surface for every triangle and convert every picture on every draw; this
// keeps each image it has drawn converted once to the surface's format, for as long as the image lives, and
// copies the opaque regions of pictures without blending. Lives no longer than the surface.
class SurfaceCanvas final : public Canvas {
public:
    // Throws std::invalid_argument unless the surface has 32-bit pixels.
    explicit SurfaceCanvas(SDL_Surface& target);
    ~SurfaceCanvas() override;
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    // An image of `width` x `height`, transparent until `draw` draws on it; null when SDL cannot make it.
    static std::shared_ptr<const Image> Paint(int width, int height, const std::function<void(Canvas&)>& draw);

    // Clears the surface to `colour` and starts a frame.
    void BeginFrame(Rgba colour);
    // Lifts the clip and lets go of the copies of images that are gone.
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
    struct Copy {
        std::weak_ptr<const Image> image;
        Engine::SdlPtr<SDL_Surface> surface;
        // Whether each region drawn so far is opaque throughout, by its packed rectangle.
        std::unordered_map<std::uint64_t, bool> opaque;
    };

    // Null when the image cannot be converted.
    Copy* copyOf(const std::shared_ptr<const Image>& image);
    static bool opaque(Copy& copy, const PixelRect& region);

    SDL_Surface& m_target;
    // No pixel of the target is translucent: it was cleared opaque, and blending keeps it so.
    bool m_opaque;
    std::map<const Image*, Copy> m_copies;
};

} // namespace Platform
