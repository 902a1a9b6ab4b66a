#pragma once

#include <string>
#include <string_view>

namespace Platform {

// What JsonString does with bytes that are not UTF-8.
enum class InvalidUtf8 { Replace, Refuse };

// A text as a JSON string literal, quotes included, with the standard escapes, so that a value holding quotes,
// backslashes or line breaks never breaks the document it is written into. Invalid UTF-8 is replaced, or refused
// with std::invalid_argument; it is never passed on.
std::string JsonString(std::string_view text, InvalidUtf8 invalid = InvalidUtf8::Replace);

} // namespace Platform
