#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QMModel {

// A streaming JSON writer: compact text, members in the order written. Names and texts must be UTF-8; they are
// written with the standard escapes. Misuse (a value where a name is due, closing what is not open, finishing
// with something open) throws std::logic_error; a text that is not UTF-8 throws std::invalid_argument.
class JsonWriter {
public:
    void WritePropertyName(std::string_view name);
    void WriteValue(std::string_view text);
    void WriteValue(std::int64_t number);
    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();

    // The text written so far; throws unless every object and array is closed.
    const std::string& Text() const;

private:
    enum class Scope { Object, Array };

    // Before a value, an object or an array: the comma or the name it needs.
    void beforeValue();
    void end(Scope scope, char closing);
    void writeString(std::string_view text);

    std::string m_text;
    std::vector<Scope> m_scopes;
    // In an object: a name was written and waits for its value.
    bool m_bNamePending = false;
    // The current scope holds an item already, so the next one needs a comma.
    bool m_bHasItem = false;
    bool m_bDone = false;
};

} // namespace QMModel
