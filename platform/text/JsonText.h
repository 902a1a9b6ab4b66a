#pragma once

#include <string>
#include <string_view>

namespace Platform {

// A text as a JSON string literal, quotes included, with the standard escapes, so that a value holding quotes,
// backslashes or line breaks never breaks the document it is written into. Invalid UTF-8 is replaced, not
// passed on.
std::string JsonString(std::string_view text);

} // namespace Platform
