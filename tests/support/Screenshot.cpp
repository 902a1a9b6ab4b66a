/*
 * Decodes a picture through SDL_image into a packed RGBA buffer that At() indexes, and chooses the
 * folder for screenshots. The buffer's pointer doubles as the loaded flag: a failed load or
 * conversion leaves it null, and then both sizes are 0 and At() throws.
 */
#include "tests/support/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// Rows run from the top without padding, four bytes a pixel, so rgba holds width * height * 4
// bytes.
struct Screenshot::Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::filesystem::path ScreenshotFolder()
{
    // A folder named by the variable is returned as it stands; only the fallback below is created
    // here.
    if (const char* dir = std::getenv("VK_SCREENSHOT_DIR")) {
        return dir;
    }
    static const std::filesystem::path own = [] {
        std::filesystem::path folder
            = std::filesystem::temp_directory_path() / ("valorkeep-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }();
    return own;
}

Screenshot::Screenshot(const std::filesystem::path& png)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) {
        return;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which At() relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return;
    }
    m_pixels = std::make_unique<Pixels>();
    m_pixels->width = rgba->w;
    m_pixels->height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is a row's length in bytes and may exceed w * 4, so rows are copied one by one
        // to drop the padding.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        m_pixels->rgba.insert(m_pixels->rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
}

// Defaulted here, where Pixels is complete, because unique_ptr needs the full type to delete it.
Screenshot::~Screenshot() = default;

bool Screenshot::Loaded() const
{
    return m_pixels != nullptr;
}

int Screenshot::Width() const
{
    return m_pixels ? m_pixels->width : 0;
}

int Screenshot::Height() const
{
    return m_pixels ? m_pixels->height : 0;
}

Screenshot::Rgba Screenshot::At(int x, int y) const
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_pixels->width || y >= m_pixels->height) {
        throw std::out_of_range("No pixel at " + std::to_string(x) + ", " + std::to_string(y));
    }
    // In a picture 10 pixels wide, At(3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &m_pixels->rgba[static_cast<std::size_t>((y * m_pixels->width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

} // namespace TestSupport
