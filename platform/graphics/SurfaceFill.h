#pragma once

// Inside the platform only: the pixel work of SurfaceCanvas, on 32-bit SDL surfaces. Shapes are convex; a
// pixel is covered when its centre lies inside, with edges half open so shapes that share an edge cover each
// pixel once; everything stays inside the target's clip rectangle.

#include <array>
#include <cstddef>

#include "platform/graphics/Canvas.h"

struct SDL_Surface;

namespace Platform {

// The image point shown at each canvas point of a triangle, as u = du.x * x + du.y * y + u0 (and v alike).
struct TextureMapping {
    Engine::Vector2 du;
    Engine::Vector2 dv;
    float u0 = 0;
    float v0 = 0;

    // False when the triangle has no area.
    static bool Of(const std::array<CanvasVertex, 3>& corners, TextureMapping& out);
    // Whether the corner's image point is the one the mapping shows at its position, to a hundredth of a pixel.
    bool Shows(const CanvasVertex& corner) const;
};

// `value` truncated to whole pixels within [low, high]; NaN gives `low`.
int ClampedPixel(float value, int low, int high);

void FillColour(SDL_Surface& target, const Engine::Vector2* points, std::size_t count, Rgba colour);
// Fills the polygon with the pixels of `source` that `mapping` shows there, the nearest, kept inside `bounds`
// of the source, multiplied by `tint`. `opaque` tells that the bounds hold no translucent pixel,
// `opaqueTarget` that the target has none either.
void FillPicture(SDL_Surface& target, bool opaqueTarget, const Engine::Vector2* points, std::size_t count,
    SDL_Surface& source, const PixelRect& bounds, const TextureMapping& mapping, Rgba tint, bool opaque);
// Whether every pixel of the region (as far as it lies on the surface) is opaque.
bool AllOpaque(SDL_Surface& pixels, const PixelRect& region);

} // namespace Platform
