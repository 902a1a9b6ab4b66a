#pragma once

#include <array>
#include <filesystem>
#include <memory>

namespace TestSupport {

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
