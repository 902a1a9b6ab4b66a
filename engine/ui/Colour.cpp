/*
 * Turns hex text into colour components, and components back into bytes. FromHex is TryParseHex
 * with failure made into an exception.
 */
#include "engine/ui/Colour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/text/HexDigit.h"

namespace UI {

bool Colour::TryParseHex(std::string_view hex, Colour& out)
{
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Six digits leave alpha at 1. The parts are gathered here first, so a bad digit late in the
    // text cannot leave `out` half written.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = Platform::HexDigit(hex[i]);
        const int low = Platform::HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        parts[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

Colour Colour::FromHex(std::string_view hex)
{
    Colour colour;
    if (!TryParseHex(hex, colour)) {
        throw std::invalid_argument("Not a colour: " + std::string(hex));
    }
    return colour;
}

std::uint8_t Colour::Byte(float component) const
{
    // Clamping keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

} // namespace UI
