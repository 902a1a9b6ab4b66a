/*
 * Boils a surface down to one bit per pixel, set where alpha is full, so that questions about a
 * region can be answered once the pixels are gone. The constructor reads the surface and keeps no
 * reference to it. AllOpaque answers from a cache and scans the bits only for a region it has not
 * met yet. A picture opaque throughout stores no bits, which zero words per row marks.
 */
#include "platform/graphics/OpacityMask.h"

#include <SDL.h>
#include <algorithm>

namespace Platform {
namespace {

constexpr int WordBits = 64;

// Packs the four numbers into 16 bits each; a negative one wraps, so -1 becomes 65535 and stays
// apart from 1.
std::uint64_t regionKey(const PixelRect& r)
{
    auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
    return part(r.x) << 48 | part(r.y) << 32 | part(r.width) << 16 | part(r.height);
}

// The bits from `from` to `to` (exclusive) of a word, 0 <= from < to <= 64.
std::uint64_t span(int from, int to)
{
    // A shift by all 64 bits is undefined, so a full word is a case of its own. From 3 to 6: 63
    // without 7 leaves 56, bits 3 to 5.
    const std::uint64_t upTo = to == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

} // namespace

OpacityMask::OpacityMask(SDL_Surface& pixels)
    : m_width(pixels.w)
    , m_height(pixels.h)
{
    const SDL_PixelFormat& format = *pixels.format;
    // A colour key is a transparent colour, as a palette may hold some.
    if (format.Amask == 0 && format.palette == nullptr && SDL_HasColorKey(&pixels) == SDL_FALSE) {
        return;
    }
    // Rounded up: a row of 65 pixels takes two words.
    m_wordsPerRow = (m_width + WordBits - 1) / WordBits;
    m_bits.assign(static_cast<std::size_t>(m_wordsPerRow) * static_cast<std::size_t>(m_height), 0);
    // The bits stay zero, so a scan finds nothing opaque and the picture is blended.
    if (format.BytesPerPixel != 4 || format.Amask == 0) {
        return;
    }
    const std::uint32_t alpha = format.Amask;
    for (int y = 0; y < m_height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        std::uint64_t* bits = &m_bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_wordsPerRow)];
        for (int x = 0; x < m_width; ++x) {
            if ((line[x] & alpha) == alpha) {
                bits[x / WordBits] |= std::uint64_t{1} << (x % WordBits);
            }
        }
    }
}

bool OpacityMask::AllOpaque(const PixelRect& region)
{
    const auto [entry, added] = m_regions.try_emplace(regionKey(region), false);
    if (added) {
        entry->second = scan(region);
    }
    return entry->second;
}

bool OpacityMask::scan(const PixelRect& region) const
{
    const int x0 = std::max(region.x, 0);
    const int x1 = std::min(region.x + region.width, m_width);
    const int y0 = std::max(region.y, 0);
    const int y1 = std::min(region.y + region.height, m_height);
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    if (m_wordsPerRow == 0) {
        return true;
    }
    for (int y = y0; y < y1; ++y) {
        const std::uint64_t* bits = &m_bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_wordsPerRow)];
        // Pixels 60 to 69 test bits 60 to 63 of word 0 and bits 0 to 5 of word 1. The last word
        // comes from x1 - 1, as x1 itself may lie past the row.
        for (int word = x0 / WordBits; word <= (x1 - 1) / WordBits; ++word) {
            const int from = std::max(x0 - word * WordBits, 0);
            const int to = std::min(x1 - word * WordBits, WordBits);
            const std::uint64_t wanted = span(from, to);
            if ((bits[word] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Platform
