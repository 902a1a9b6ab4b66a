#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

// A JSON value held in memory: settings, and the packaged data files of art and skeletons. Object members are
// kept sorted by name; a name given twice keeps its last value.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    Json() = default;
    Json(std::nullptr_t) { }
    Json(bool value)
        : m_value(value)
    {
    }
    Json(int value)
        : m_value(std::int64_t{value})
    {
    }
    Json(std::int64_t value)
        : m_value(value)
    {
    }
    Json(double value)
        : m_value(value)
    {
    }
    Json(const char* text)
        : m_value(std::string(text))
    {
    }
    Json(std::string text)
        : m_value(std::move(text))
    {
    }
    Json(const std::vector<std::string>& texts);
    Json(Array items)
        : m_value(std::move(items))
    {
    }
    Json(Object members)
        : m_value(std::move(members))
    {
    }

    // Throws std::runtime_error saying where and why `text` is not one JSON value.
    static Json Parse(std::string_view text);
    // Nothing when `text` is not one JSON value.
    static std::optional<Json> TryParse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_value); }

    // Each throws std::runtime_error naming the type found when the value has another; numbers convert
    // between whole and fractional, and AsInt throws for one beyond int.
    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // The member `key` of an object; null when it has none or this is no object.
    const Json* Find(std::string_view key) const;
    // Throw std::runtime_error when there is no such member or element.
    const Json& At(std::string_view key) const;
    const Json& At(std::size_t index) const;
    // The member's value, or `fallback` when there is no such member; throws when it has another type.
    std::string StringOr(std::string_view key, const std::string& fallback) const;
    int IntOr(std::string_view key, int fallback) const;

    // The same type and the same contents; a whole and a fractional number are different values.
    friend bool operator==(const Json&, const Json&) = default;

private:
    const char* typeName() const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

} // namespace Platform
