/*
 * Turns a stat's stored pattern into shown text by looking up the key it names in the text table.
 */
#include "data/text/HeroStatDescriber.h"

#include "data/text/TextManager.h"

namespace Model {

std::string HeroStatDescriber::translate(const std::string& pattern)
{
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return TextManager::Instance().Get(pattern);
    }
    // "{Key}+" has its braces at 0 and 4, so "Key" is looked up and "+" is appended.
    return pattern.substr(0, open) + TextManager::Instance().Get(pattern.substr(open + 1, close - open - 1))
        + pattern.substr(close + 1);
}

} // namespace Model
