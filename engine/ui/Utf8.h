#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UI {

// One character of a UTF-8 text: its code point and its bytes. Broken bytes become U+FFFD.
struct Utf8Char {
    char32_t codePoint;
    std::string_view bytes;
};

std::vector<Utf8Char> DecodeUtf8(std::string_view text);

} // namespace UI
