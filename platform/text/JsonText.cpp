#include "platform/text/JsonText.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Platform {

std::string JsonString(std::string_view text, InvalidUtf8 invalid)
{
    // Wrapped as a string value, not parsed, so the text {} becomes "{}" with quotes.
    const nlohmann::json value = std::string(text);
    if (invalid == InvalidUtf8::Replace) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    try {
        // Strict mode throws on bad UTF-8, translated below so callers need not know the JSON
        // library.
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument("A JSON text is not UTF-8");
    }
}

} // namespace Platform
