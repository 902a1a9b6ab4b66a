#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Canvas.h"

struct SDL_Surface;

namespace Platform {

// Which pixels of a picture are opaque, a bit each, kept after the picture's pixels went to a device: a canvas
// draws an opaque region without blending, which gives the same picture for less work.
class OpacityMask {
public:
    // A picture without alpha or colour key is opaque throughout; one whose alpha is not in 32-bit pixels counts
    // as translucent.
    explicit OpacityMask(SDL_Surface& pixels);

    // Whether every pixel of the region, as far as it lies on the picture, is opaque; false for a region off it.
    // Remembered per region, as the same regions are drawn every frame.
    bool AllOpaque(const PixelRect& region);

private:
    bool scan(const PixelRect& region) const;

    int m_width;
    int m_height;
    int m_wordsPerRow = 0;
    std::vector<std::uint64_t> m_bits;
    std::unordered_map<std::uint64_t, bool> m_regions;
};

} // namespace Platform
