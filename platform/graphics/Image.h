#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

// A picture a canvas can draw: an atlas page, or a text rendered by a font (Font::Render). It never changes
// once made, so a painter's cache and a frame kept for a later screenshot can share it; each canvas makes its
// own copy for its device when it first draws it.
class Image {
public:
    // Held by the backend that made the image.
    struct Pixels;

    explicit Image(std::unique_ptr<Pixels> pixels);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Null when the bytes are no picture the backend can read (PNG among others).
    static std::shared_ptr<const Image> Decode(const std::vector<std::uint8_t>& bytes);

    int Width() const;
    int Height() const;
    const Pixels& GetPixels() const { return *m_pixels; }

private:
    std::unique_ptr<Pixels> m_pixels;
};

} // namespace Platform
