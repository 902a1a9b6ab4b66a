#include "platform/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/graphics/ImagePixels.h"

namespace Platform {

Image::Image(std::unique_ptr<Pixels> pixels)
    : m_width(pixels->surface->w)
    , m_height(pixels->surface->h)
    , m_pixels(std::move(pixels))
{
}

Image::~Image() = default;

std::unique_ptr<Image::Pixels> Image::TakePixels() const
{
    return std::move(m_pixels);
}

std::shared_ptr<const Image> Image::Decode(const std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Engine::SdlPtr<SDL_Surface> surface(IMG_Load_RW(stream, 1));
    if (!surface) {
        return nullptr;
    }
    return std::make_shared<const Image>(std::make_unique<Pixels>(Pixels{std::move(surface)}));
}

} // namespace Platform
