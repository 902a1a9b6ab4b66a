/*
 * Parses a reply once into a map and reads typed values out of it. Int and Long share one template
 * that converts only without loss, and the parser's failures, missing keys and wrong kinds all
 * surface as RaidReplyError. Object and List answer null instead, for parts that may be absent.
 * The pointers and references handed out point into the map, so they must not outlive it.
 */
#include "raid/record/Response.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Model {
namespace {

const QMModel::JsonValue& find(const QMModel::JsonMap& map, std::string_view key)
{
    const auto found = map.find(std::string(key));
    if (found == map.end()) {
        throw RaidReplyError("The raid reply lacks \"" + std::string(key) + "\"");
    }
    return found->second;
}

RaidReplyError notConverted(std::string_view key, const char* kind)
{
    return RaidReplyError("The raid reply's \"" + std::string(key) + "\" is not " + kind);
}

// A value of a fitting kind but out of range falls through to the throw at the end: 5000000000
// passes for 64 bits and fails for 32.
template <class Int> Int integer(const QMModel::JsonMap& map, std::string_view key, const char* kind)
{
    const QMModel::JsonValue& value = find(map, key);
    constexpr auto low = std::numeric_limits<Int>::min();
    // As a double, the 64-bit maximum rounds up to 2^63, so comparing with it alone would let 2^63
    // in; the comparison with the negated minimum keeps it out.
    constexpr auto high = std::numeric_limits<Int>::max();
    if (const auto* small = std::get_if<std::int32_t>(&value.value)) {
        if (*small >= low && *small <= high) {
            return static_cast<Int>(*small);
        }
    } else if (const auto* large = std::get_if<std::int64_t>(&value.value)) {
        if (*large >= low && *large <= high) {
            return static_cast<Int>(*large);
        }
    } else if (const auto* real = std::get_if<double>(&value.value)) {
        // 2^63 itself is just outside int64, hence the strict upper bound.
        if (std::floor(*real) == *real && *real >= static_cast<double>(low) && *real < -static_cast<double>(low)
            && *real <= static_cast<double>(high)) {
            // The value is whole and in range here, so 3.0 gives 3. 3.5 fails the floor test, and
            // so does NaN, which equals nothing.
            return static_cast<Int>(*real);
        }
    }
    throw notConverted(key, kind);
}

} // namespace

namespace RaidJson {

bool Has(const QMModel::JsonMap& map, std::string_view key)
{
    return map.contains(std::string(key));
}

std::int32_t Int(const QMModel::JsonMap& map, std::string_view key)
{
    return integer<std::int32_t>(map, key, "a 32-bit integer");
}

std::int64_t Long(const QMModel::JsonMap& map, std::string_view key)
{
    return integer<std::int64_t>(map, key, "a 64-bit integer");
}

std::string String(const QMModel::JsonMap& map, std::string_view key)
{
    const QMModel::JsonValue& value = find(map, key);
    if (const auto* text = std::get_if<std::string>(&value.value)) {
        return *text;
    }
    // Integers are accepted as text, 42 becoming "42", but a double is refused.
    if (const auto* small = std::get_if<std::int32_t>(&value.value)) {
        return std::to_string(*small);
    }
    if (const auto* large = std::get_if<std::int64_t>(&value.value)) {
        return std::to_string(*large);
    }
    throw notConverted(key, "a text");
}

const QMModel::JsonMap* Object(const QMModel::JsonMap& map, std::string_view key)
{
    const auto found = map.find(std::string(key));
    return found != map.end() ? std::get_if<QMModel::JsonMap>(&found->second.value) : nullptr;
}

const QMModel::JsonList* List(const QMModel::JsonMap& map, std::string_view key)
{
    const auto found = map.find(std::string(key));
    return found != map.end() ? std::get_if<QMModel::JsonList>(&found->second.value) : nullptr;
}

const QMModel::JsonMap& RequireObject(const QMModel::JsonMap& map, std::string_view key)
{
    // A missing key throws inside find, and a value of another kind throws below.
    if (const QMModel::JsonMap* object = std::get_if<QMModel::JsonMap>(&find(map, key).value)) {
        return *object;
    }
    throw notConverted(key, "an object");
}

} // namespace RaidJson

Response::Response(std::string_view text)
{
    try {
        m_dict = QMModel::Util::ParseJson2(text);
    } catch (const std::exception& e) {
        // Rewrapped with its message kept, so callers need to catch only one type.
        throw RaidReplyError(e.what());
    }
}

bool Response::IsSucceed() const
{
    try {
        return RaidJson::Int(m_dict, "result") == 0;
    } catch (const RaidReplyError&) {
        // A reply whose "result" is missing or not an integer counts as failed rather than
        // throwing.
        return false;
    }
}

} // namespace Model
