#pragma once

#include <string>
#include <string_view>

namespace View::RaidTexts {

// Without the white space at both ends.
inline std::string Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

} // namespace View::RaidTexts
