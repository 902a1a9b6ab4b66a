#pragma once

#include <cstdint>
#include <span>

namespace Platform {

// The format of a RIFF WAVE file of 16-bit PCM samples, as the game's clips are written.
struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    // Sample frames in the data chunk.
    std::int64_t frames = 0;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }

    // Throws AudioError for bytes that are not such a file, or whose chunks run past the end.
    static WavInfo Read(std::span<const std::uint8_t> bytes);
};

} // namespace Platform
