#pragma once

#include <array>
#include <filesystem>
#include <memory>

namespace TestSupport {

// Where the tests write their screenshots for a look: $VK_SCREENSHOT_DIR, or a folder of this test process's own
// in the system's temporary folder, so that test runs side by side never write over each other's pictures.
std::filesystem::path ScreenshotFolder();

// The pixels of a PNG screenshot, read back for checks.
class Screenshot {
public:
    using Rgba = std::array<int, 4>;

    // Loaded() tells whether the file could be read.
    explicit Screenshot(const std::filesystem::path& png);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool Loaded() const;
    int Width() const;
    int Height() const;
    // From the top left, y down.
    Rgba At(int x, int y) const;

private:
    struct Pixels;

    std::unique_ptr<Pixels> m_pixels;
};

} // namespace TestSupport
