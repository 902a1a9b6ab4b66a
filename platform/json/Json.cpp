/*
 * Turns JSON text into a tree of Json values and gives checked access to it. Parse feeds the text
 * through ReadJson into a Builder, which hangs each value on the innermost open container and
 * leaves the finished tree in Result. The As methods test which alternative the variant holds and
 * throw a runtime_error naming the type found; the lookups by key or index build on them or on the
 * same test.
 */
#include "platform/json/Json.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/json/JsonEvents.h"

namespace Platform {
namespace {

// Deeper text is refused, so that neither reading nor freeing it can exhaust the stack.
constexpr std::size_t MaxDepth = 512;

// Builds the value from the token stream.
class Builder final : public JsonEvents {
public:
    Json Result;

    bool Null() override { return add(nullptr); }
    bool Boolean(bool value) override { return add(value); }
    bool Integer(std::int64_t value) override { return add(value); }
    bool Unsigned(std::uint64_t value) override
    {
        // Integers are kept exact as far as int64 reaches: 9223372036854775807 stays an integer,
        // 9223372036854775808 becomes a double, and larger ones may lose digits.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return add(static_cast<std::int64_t>(value));
        }
        return add(static_cast<double>(value));
    }
    bool Float(double value) override { return add(value); }
    bool String(std::string& value) override { return add(std::move(value)); }
    bool Key(std::string& name) override
    {
        // Needs an open object; the name waits there until the value that follows is stored under
        // it.
        m_open.back().key = std::move(name);
        return true;
    }
    bool StartObject() override { return open(Json::Object{}); }
    bool EndObject() override { return close(); }
    bool StartArray() override { return open(Json::Array{}); }
    bool EndArray() override { return close(); }
    bool Error(std::size_t, const std::string& message) override { throw std::runtime_error(message); }

private:
    // A container being filled and, for an object, the name of its next member. The pointer leads
    // into the parent, which could move its elements when it grows; it stays valid because a
    // parent gets no new element until this entry is popped.
    struct Open {
        Json* container;
        std::string key;
    };

    Json& slot(Json value)
    {
        if (m_open.empty()) {
            Result = std::move(value);
            return Result;
        }
        Open& top = m_open.back();
        if (top.container->IsArray()) {
            return top.container->AsArray().emplace_back(std::move(value));
        }
        // A repeated key overwrites the earlier value, so the last one wins.
        return top.container->AsObject()[top.key] = std::move(value);
    }
    bool add(Json value)
    {
        slot(std::move(value));
        return true;
    }
    bool open(Json container)
    {
        // Checked before anything is stored: 512 containers may be open at once, and the 513th
        // throws.
        if (m_open.size() >= MaxDepth) {
            throw std::runtime_error("JSON nested more than " + std::to_string(MaxDepth) + " deep");
        }
        m_open.push_back({&slot(std::move(container)), {}});
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        return true;
    }

    std::vector<Open> m_open;
};

} // namespace

Json::Json(const std::vector<std::string>& texts)
    : m_value(Array(texts.begin(), texts.end()))
{
}

Json Json::Parse(std::string_view text)
{
    Builder builder;
    ReadJson(text, builder);
    // Result is a member, so without the explicit move the whole tree would be copied.
    return std::move(builder.Result);
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        // Syntax errors and too deep nesting both arrive as runtime_error; other exceptions, such
        // as a failed allocation, pass through.
        return Parse(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool Json::AsBool() const
{
    if (const bool* value = std::get_if<bool>(&m_value)) {
        return *value;
    }
    throw std::runtime_error(std::string("expected a boolean, found ") + typeName());
}

int Json::AsInt() const
{
    // A number beyond int is refused rather than wrapped (or, from a fraction, undefined).
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    if (const auto* value = std::get_if<std::int64_t>(&m_value)) {
        if (*value < low || *value > high) {
            throw std::runtime_error("the number " + std::to_string(*value) + " is out of range");
        }
        return static_cast<int>(*value);
    }
    if (const auto* value = std::get_if<double>(&m_value)) {
        // The limits are open and one beyond int, as the cast drops the fraction: 2147483647.5
        // gives 2147483647, but 2147483648.0 is refused. Adding 1.0 keeps the sum in double, where
        // int would overflow. NaN fails both comparisons and is refused by the negation.
        if (!(*value > low - 1.0 && *value < high + 1.0)) {
            throw std::runtime_error("the number " + std::to_string(*value) + " is out of range");
        }
        return static_cast<int>(*value);
    }
    throw std::runtime_error(std::string("expected a number, found ") + typeName());
}

double Json::AsDouble() const
{
    if (const auto* value = std::get_if<std::int64_t>(&m_value)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<double>(&m_value)) {
        return *value;
    }
    throw std::runtime_error(std::string("expected a number, found ") + typeName());
}

const std::string& Json::AsString() const
{
    if (const auto* value = std::get_if<std::string>(&m_value)) {
        return *value;
    }
    throw std::runtime_error(std::string("expected a string, found ") + typeName());
}

const Json::Array& Json::AsArray() const
{
    if (const auto* value = std::get_if<Array>(&m_value)) {
        return *value;
    }
    throw std::runtime_error(std::string("expected an array, found ") + typeName());
}

const Json::Object& Json::AsObject() const
{
    if (const auto* value = std::get_if<Object>(&m_value)) {
        return *value;
    }
    throw std::runtime_error(std::string("expected an object, found ") + typeName());
}

Json::Array& Json::AsArray()
{
    // Shares the type check with the const overload; the cast only takes off the const that
    // as_const put on.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject()
{
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const
{
    const auto* members = std::get_if<Object>(&m_value);
    // A value that is not an object counts as having no members, whereas At throws for it.
    if (members == nullptr) {
        return nullptr;
    }
    const auto it = members->find(key);
    return it != members->end() ? &it->second : nullptr;
}

const Json& Json::At(std::string_view key) const
{
    const auto& members = AsObject();
    const auto it = members.find(key);
    if (it == members.end()) {
        throw std::runtime_error("missing key '" + std::string(key) + "'");
    }
    return it->second;
}

const Json& Json::At(std::size_t index) const
{
    const auto& items = AsArray();
    if (index >= items.size()) {
        throw std::runtime_error("missing element " + std::to_string(index));
    }
    return items[index];
}

std::string Json::StringOr(std::string_view key, const std::string& fallback) const
{
    // The fallback covers a missing key only. A member of another type, null included, still
    // throws, and so does an out-of-range number in IntOr.
    const Json* member = Find(key);
    return member != nullptr ? member->AsString() : fallback;
}

int Json::IntOr(std::string_view key, int fallback) const
{
    const Json* member = Find(key);
    return member != nullptr ? member->AsInt() : fallback;
}

const char* Json::typeName() const
{
    // Indexed by the variant's alternative, so the order must match its declaration. Integer and
    // double share one wording.
    static constexpr const char* Names[]
        = {"null", "a boolean", "a number", "a number", "a string", "an array", "an object"};
    return Names[m_value.index()];
}

} // namespace Platform
