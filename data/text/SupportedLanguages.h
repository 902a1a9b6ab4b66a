#pragma once

#include <cstdint>
#include <string_view>

namespace Model {

// A language's value is also its column among the texts of the text table.
enum class SupportedLanguages : std::int32_t {
    Korean = 0,
    English = 1,
    Germany = 2,
    Indonesian = 3,
    CN_Simplified = 4,
    CN_Traditional = 5,
    Japanese = 6,
    Russian = 7,
    NumberOfLanguages = 8,
    // Not chosen yet.
    Unknown = NumberOfLanguages
};

inline constexpr int kNumberOfLanguages = static_cast<int>(SupportedLanguages::NumberOfLanguages);

// The enumerator's name, as log lines show it ("Korean", "CN_Simplified" ...); 8 is "NumberOfLanguages".
std::string_view LanguageName(SupportedLanguages language);

} // namespace Model
