#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform {

class Image;

// A colour in bytes; alpha 255 is opaque.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A rectangle on the canvas, in design pixels from the top left with y down.
struct CanvasRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Whole pixels: a clip on the canvas, or a region of an image.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A corner of a textured triangle: where it lies on the canvas and the point of the image (in image pixels)
// it shows.
struct CanvasVertex {
    Engine::Vector2 position;
    Engine::Vector2 imagePoint;
};

// What a display hands its drawers each frame: a picture of the design size (DesignSize.h) to draw on, in
// canvas coordinates. Everything blends over what is drawn already.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Limits drawing to `area` until the next SetClip or ClearClip.
    virtual void SetClip(const PixelRect& area) = 0;
    virtual void ClearClip() = 0;
    virtual void FillRect(const CanvasRect& area, Rgba colour) = 0;
    // A convex polygon.
    virtual void FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour) = 0;
    // The region `source` of `image` stretched over `target`, its colours multiplied by `tint`, mirrored left to
    // right when `flipX`, then turned `degrees` clockwise about the centre of `target`.
    virtual void DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source, const CanvasRect& target,
        Rgba tint, bool flipX, float degrees)
        = 0;
    // Readies `image` for drawing later: a canvas that keeps its pictures on its device copies it there now, so
    // the image's own pixels go at once.
    virtual void Prepare(const std::shared_ptr<const Image>& image) { static_cast<void>(image); }
    // Triangles fanned around the first vertex, showing `image` multiplied by `tint`.
    virtual void DrawImageFan(
        const std::shared_ptr<const Image>& image, const std::vector<CanvasVertex>& vertices, Rgba tint)
        = 0;
};

} // namespace Platform
