#include "platform/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <thread>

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

std::vector<std::shared_ptr<const Image>> Image::DecodeAll(const std::vector<std::vector<std::uint8_t>>& files)
{
    std::vector<std::shared_ptr<const Image>> images(files.size());
    if (files.size() < 2) {
        std::transform(files.begin(), files.end(), images.begin(), Decode);
        return images;
    }
    // The picture library sets itself up on its first use; that is not for several threads at once.
    IMG_Init(IMG_INIT_PNG);
    const std::size_t workers = std::min<std::size_t>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            for (std::size_t file = next++; file < files.size(); file = next++) {
                images[file] = Decode(files[file]);
            }
        });
    }
    threads.clear();
    // Each worker's allocator keeps what the decoder freed for that thread alone; handed back, it does not add up
    // over the scenes to megabytes nobody uses.
    malloc_trim(0);
    return images;
}

std::future<std::vector<std::shared_ptr<const Image>>> Image::DecodeAllLater(
    std::vector<std::vector<std::uint8_t>> files)
{
    // Set up here, so the picture library is never set up by two threads at once.
    IMG_Init(IMG_INIT_PNG);
    return std::async(std::launch::async, [files = std::move(files)] { return DecodeAll(files); });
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
