/*
 * Walks the chunks of a WAVE file after its 12-byte header and returns the channels, sample rate
 * and frame count once it reaches the data chunk. Chunks of other kinds are skipped, and the
 * format must come before the data. Bad input ends in an AudioError.
 */
#include "platform/audio/WavInfo.h"

#include <cstring>
#include <limits>
#include <string>

#include "platform/audio/Audio.h"

namespace Platform {
namespace {

// Does no bounds check, so callers first make sure four bytes are there. The top byte is cast
// before its shift because 128 or more would not fit a signed int.
std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

} // namespace

WavInfo WavInfo::Read(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        throw AudioError("Not a WAVE file");
    }
    WavInfo info;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps body within
        // the file.
        if (size > bytes.size() - body) {
            throw AudioError("A WAVE chunk runs past the end of the file");
        }
        if (tagAt(bytes, at, "fmt ")) {
            // The size is tested first, as the last field read ends at byte 16 of the chunk.
            if (size < 16 || le16(bytes, body) != 1 || le16(bytes, body + 14) != 16) {
                throw AudioError("Only 16-bit PCM WAVE files are supported");
            }
            const std::uint32_t rate = le32(bytes, body + 4);
            info.channels = le16(bytes, body + 2);
            // A rate beyond int would read as negative.
            if (info.channels == 0 || rate == 0 || rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
                throw AudioError("A WAVE file without channels or a sample rate");
            }
            info.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            if (!haveFormat) {
                throw AudioError("WAVE data before its format");
            }
            // A frame is two bytes per channel: 1000 bytes of stereo make 250 frames.
            info.frames = size / (2 * info.channels);
            return info;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    throw AudioError("A WAVE file without data");
}

} // namespace Platform
