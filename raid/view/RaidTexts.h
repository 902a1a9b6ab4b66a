#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/StringFormat.h"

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

// A count with thousands separators: "12,345".
inline std::string Counter(std::int64_t value)
{
    return Platform::StringFormat::Format("{0:#,##0}", {value});
}

} // namespace View::RaidTexts
