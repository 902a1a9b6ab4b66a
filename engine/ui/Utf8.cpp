#include "engine/ui/Utf8.h"

namespace UI {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The shortest form only, no surrogate halves, nothing past the last code point: anything else could hide a
// character (an overlong NUL or line break) from those who check the text.
bool isWellFormed(char32_t code, std::size_t length)
{
    if (length == 3) {
        return code >= 0x800 && (code < 0xD800 || code > 0xDFFF);
    }
    if (length == 4) {
        return code >= 0x10000 && code <= 0x10FFFF;
    }
    return true;
}

} // namespace

std::vector<Utf8Char> DecodeUtf8(std::string_view text)
{
    std::vector<Utf8Char> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = lead < 0xF0 ? 3 : 1;
            code = lead & 0x0F;
        } else if (lead >= 0xC2) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            code = Replacement;
        }
        bool valid = i + length <= text.size() && (lead < 0x80 || length > 1);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(next);
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || !isWellFormed(code, length)) {
            chars.push_back({Replacement, text.substr(i, 1)});
            ++i;
            continue;
        }
        chars.push_back({code, text.substr(i, length)});
        i += length;
    }
    return chars;
}

} // namespace UI
