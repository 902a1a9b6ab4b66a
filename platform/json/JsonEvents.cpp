/*
 * Passes the tokens that nlohmann's SAX parser finds on to a JsonEvents object, so callers can
 * read JSON without using that library's types. ReadJson wraps the events in a Forwarder and runs
 * the parser to the end within the call. Each event's bool goes back to the parser unchanged, and
 * a false ends the reading.
 */
#include "platform/json/JsonEvents.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

// Keeps only a reference, so the JsonEvents object must outlive it.
class Forwarder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Forwarder(JsonEvents& events)
        : m_events(events)
    {
    }

    bool null() override { return m_events.Null(); }
    bool boolean(bool value) override { return m_events.Boolean(value); }
    bool number_integer(number_integer_t value) override { return m_events.Integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return m_events.Unsigned(value); }
    // A whole number too big for 64 bits also arrives here, as the nearest double.
    bool number_float(number_float_t value, const string_t&) override { return m_events.Float(value); }
    bool string(string_t& value) override { return m_events.String(value); }
    // Only binary formats have these; JSON text never does.
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return m_events.StartObject(); }
    bool key(string_t& name) override { return m_events.Key(name); }
    bool end_object() override { return m_events.EndObject(); }
    bool start_array(std::size_t) override { return m_events.StartArray(); }
    bool end_array() override { return m_events.EndArray(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The returned bool becomes the result of sax_parse, which is how an event object can
        // excuse an error.
        return m_events.Error(position, error.what());
    }

private:
    JsonEvents& m_events;
};

} // namespace

bool ReadJson(std::string_view text, JsonEvents& events, bool wholeText)
{
    Forwarder forwarder(events);
    return nlohmann::json::sax_parse(text, &forwarder, nlohmann::json::input_format_t::json, wholeText);
}

} // namespace Platform
