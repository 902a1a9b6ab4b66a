#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Platform {

// One argument of a composite format. Implicit on purpose, so that calls read Format("{0}", {gold}).
class FormatArg {
public:
    FormatArg(std::string value)
        : m_value(std::move(value))
    {
    }
    FormatArg(std::string_view value)
        : m_value(std::string(value))
    {
    }
    FormatArg(const char* value)
        : m_value(std::string(value))
    {
    }
    FormatArg(bool value)
        : m_value(value)
    {
    }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            m_value = static_cast<std::int64_t>(value);
        } else {
            m_value = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(float value)
        : m_value(value)
    {
    }
    FormatArg(double value)
        : m_value(value)
    {
    }

    // The value as text under `format` (see NumberFormat); strings and booleans ("True", "False") ignore it.
    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string, bool, std::int64_t, std::uint64_t, float, double> m_value;
};

// Composite formatting as every visible text goes through it: items "{index[,alignment][:format]}", where
// a positive alignment pads on the left and a negative one on the right, and "{{" / "}}" for braces.
// A malformed pattern, an index beyond the arguments or an unsupported format throws std::runtime_error.
class StringFormat {
public:
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args);
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args = {});
};

} // namespace Platform
