/*
 * Gives a language value its name from a table in the order of the enumeration.
 */
#include "data/text/SupportedLanguages.h"

#include <array>
#include <string>

namespace Model {

std::string_view LanguageName(SupportedLanguages language)
{
    static constexpr std::array<std::string_view, kNumberOfLanguages + 1> names = {"Korean", "English", "Germany",
        "Indonesian", "CN_Simplified", "CN_Traditional", "Japanese", "Russian", "NumberOfLanguages"};
    // A negative value becomes a huge unsigned one, so the single comparison catches it.
    const auto value = static_cast<std::size_t>(language);
    return value < names.size() ? names[value] : std::string_view("Unknown");
}

} // namespace Model
