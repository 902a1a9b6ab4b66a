#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// What reading JSON text reports, token by token in text order, for readers that build their own structures.
// Each call returns false to stop reading there; an exception thrown by one leaves ReadJson.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;

    virtual bool Null() = 0;
    virtual bool Boolean(bool value) = 0;
    // A negative whole number.
    virtual bool Integer(std::int64_t value) = 0;
    // A whole number without a sign.
    virtual bool Unsigned(std::uint64_t value) = 0;
    virtual bool Float(double value) = 0;
    virtual bool String(std::string& value) = 0;
    virtual bool Key(std::string& name) = 0;
    virtual bool StartObject() = 0;
    virtual bool EndObject() = 0;
    virtual bool StartArray() = 0;
    virtual bool EndArray() = 0;
    // The text stops being JSON at byte `position`; `message` says how. Returns whether reading succeeded
    // after all (ReadJson's result).
    virtual bool Error(std::size_t position, const std::string& message) = 0;
};

// Reads one JSON value from the start of `text`. With `wholeText`, text after the value is an error; without,
// it is not read. Returns false when an event stopped the reading or an error was reported and not excused.
bool ReadJson(std::string_view text, JsonEvents& events, bool wholeText = true);

} // namespace Platform
