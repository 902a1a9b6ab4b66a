#pragma once

#include <cstdint>
#include <string_view>

namespace UI {

// A colour with components 0..1; alpha 1 is opaque.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'; throws std::invalid_argument otherwise.
    static Colour FromHex(std::string_view hex);
    // False (leaving `out` alone) when `hex` is not exactly six or eight hex digits.
    static bool TryParseHex(std::string_view hex, Colour& out);

    std::uint8_t Byte(float component) const;

    friend bool operator==(const Colour&, const Colour&) = default;
    // Component by component, as tints combine.
    friend Colour operator*(const Colour& x, const Colour& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

} // namespace UI
