#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Numbers as text in one fixed form whatever the system's language ('.' before the decimals, ',' between groups of
// three), so the number patterns of the texts and tables show the same on every machine.
// Formats: empty, "G" or "R" (the general form), "D"/"Dn" (integers only), "F"/"Fn", "N"/"Nn", and custom
// patterns built from '0', '#', '.', ',', '%', ';' sections, quoted literals and backslash escapes.
// Anything else (scientific notation, currency, hexadecimal ...) throws std::runtime_error.
class NumberFormat {
public:
    static std::string FormatInt64(std::int64_t value, std::string_view format);
    static std::string FormatUInt64(std::uint64_t value, std::string_view format);
    static std::string FormatDouble(double value, std::string_view format);
    static std::string FormatSingle(float value, std::string_view format);
};

} // namespace Platform
