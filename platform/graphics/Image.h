#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

namespace Platform {

// A picture a canvas can draw: an atlas page, or a text rendered by a font (Font::Render). It never changes
// once made, so a painter's cache and a frame kept for a later screenshot can share it. The canvas that first
// draws it copies it to its device and takes the pixels, so a picture is held once: an image is shown by one
// canvas, and keeps only its size once shown.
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
    // Each of `files` as Decode gives it, in order, decoded side by side on the processor's cores: the pictures a
    // new scene shows at once decode in a fraction of the time one after another takes.
    static std::vector<std::shared_ptr<const Image>> DecodeAll(const std::vector<std::vector<std::uint8_t>>& files);
    // DecodeAll on other threads, while the frames go on.
    static std::future<std::vector<std::shared_ptr<const Image>>> DecodeAllLater(
        std::vector<std::vector<std::uint8_t>> files);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Null once a canvas took them.
    const Pixels* GetPixels() const { return m_pixels.get(); }
    // For the canvas that holds the picture on its device from now on.
    std::unique_ptr<Pixels> TakePixels() const;

private:
    int m_width = 0;
    int m_height = 0;
    // Taking the pixels changes nothing the image shows: the canvas that took them shows it.
    mutable std::unique_ptr<Pixels> m_pixels;
};

} // namespace Platform
