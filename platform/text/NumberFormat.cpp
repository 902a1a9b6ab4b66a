#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Platform {

namespace {

// A number as the formatters see it: value = 0.digits x 10^scale.
struct Decimal {
    std::string digits; // significant digits without trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    // A floating-point zero keeps its sign: -0.0, and a negative value that rounds to zero, print a minus.
    bool floating = false;
};

[[noreturn]] void unsupported(std::string_view format)
{
    throw std::runtime_error("Unsupported number format \"" + std::string(format) + "\"");
}

void normalise(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    const auto leadingZeros = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, leadingZeros);
    d.scale -= static_cast<int>(leadingZeros);
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = d.negative && d.floating;
    }
}

Decimal fromInteger(bool negative, std::uint64_t magnitude)
{
    Decimal d;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    normalise(d);
    return d;
}

// Reads the text of std::to_chars ("-1.25e+05" or "-125000.50") into a Decimal.
Decimal fromChars(std::string_view text)
{
    Decimal d;
    d.floating = true;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    d.scale = static_cast<int>(point == std::string_view::npos ? mantissa.size() : point);
    for (const char c : mantissa) {
        if (c != '.') {
            d.digits += c;
        }
    }
    if (e != std::string_view::npos) {
        std::string_view exponent = text.substr(e + 1);
        const bool negativeExponent = exponent.front() == '-';
        exponent.remove_prefix(1);
        int value = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        d.scale += negativeExponent ? -value : value;
    }
    normalise(d);
    return d;
}

template <typename T, typename... Options> Decimal toDecimal(T value, Options... options)
{
    // Enough for the 309 integer digits of the largest double and 99 decimals.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, options...);
    if (result.ec != std::errc()) {
        throw std::runtime_error("Number too long to format");
    }
    return fromChars(std::string_view(buffer, result.ptr));
}

// Keeps the first `count` digits. Ties go away from zero on the digits as they stand: the custom formats
// round a floating-point value twice, first to a fixed number of significant digits, then to the pattern.
void roundDigits(Decimal& d, int count)
{
    if (count >= static_cast<int>(d.digits.size())) {
        return;
    }
    const bool up = count >= 0 && d.digits[count] >= '5';
    d.digits.resize(std::max(count, 0));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') {
            d.digits.pop_back();
        }
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            ++d.scale;
        } else {
            ++d.digits.back();
        }
    }
    normalise(d);
}

// The digit of the integer part at position `p` (1 = units) of a number with `integerDigits` integer digits.
char integerDigit(const Decimal& d, int integerDigits, int p)
{
    const auto index = static_cast<std::size_t>(integerDigits - p);
    return index < d.digits.size() ? d.digits[index] : '0';
}

void appendGrouped(std::string& out, char digit, int p, bool grouped)
{
    out += digit;
    if (grouped && p > 1 && (p - 1) % 3 == 0) {
        out += ',';
    }
}

// "F" and "N": the digits already hold no more than `decimals` decimals.
std::string fixedText(const Decimal& d, int decimals, bool grouped)
{
    std::string out = d.negative ? "-" : "";
    const int integerDigits = std::max(d.scale, 0);
    if (integerDigits == 0) {
        out += '0';
    }
    for (int p = integerDigits; p >= 1; --p) {
        appendGrouped(out, integerDigit(d, integerDigits, p), p, grouped);
    }
    if (decimals > 0) {
        out += '.';
        for (int j = 0; j < decimals; ++j) {
            const int index = d.scale + j;
            out += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
        }
    }
    return out;
}

// "G" with the shortest round-trip digits: plain up to `maxDigits` integer digits and down to 0.0001.
std::string generalText(const Decimal& d, int maxDigits, char exponentChar)
{
    std::string out = d.negative ? "-" : "";
    const bool scientific = d.scale > maxDigits || d.scale < -3;
    const int point = scientific ? 1 : d.scale;
    std::size_t next = 0;
    if (point > 0) {
        for (int i = 0; i < point; ++i) {
            out += next < d.digits.size() ? d.digits[next++] : '0';
        }
    } else {
        out += '0';
    }
    if (next < d.digits.size() || point < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(std::max(-point, 0)), '0');
        out.append(d.digits, next);
    }
    if (scientific) {
        const int exponent = d.scale - 1;
        const std::string magnitude = std::to_string(std::abs(exponent));
        out += exponentChar;
        out += exponent < 0 ? '-' : '+';
        if (magnitude.size() < 2) {
            out += '0';
        }
        out += magnitude;
    }
    return out;
}

// ---- Custom formats ----

// Where a quoted literal ends: just past its closing quote, or at the end of an unclosed one.
std::size_t afterQuoted(std::string_view format, std::size_t start, char quote)
{
    const auto close = format.find(quote, start);
    return close == std::string_view::npos ? format.size() : close + 1;
}

// Where section `section` (0 positive, 1 negative, 2 zero) starts; 0 when the pattern has no such section
// or it is empty, so that the first section serves instead.
std::size_t findSection(std::string_view format, int section)
{
    if (section == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i++];
        if (ch == '\'' || ch == '"') {
            i = afterQuoted(format, i, ch);
        } else if (ch == '\\') {
            i += i < format.size() ? 1 : 0;
        } else if (ch == ';' && --section == 0) {
            return i < format.size() && format[i] != ';' ? i : 0;
        }
    }
    return 0;
}

// What a section's placeholders ask for.
struct Layout {
    int placeholders = 0; // '0' and '#'
    int decimalPos = -1; // placeholders before the first '.'
    int minInteger = 0; // integer digits always shown (from the leftmost '0')
    int minFraction = 0; // decimals always shown (up to the rightmost '0')
    bool grouped = false;
    int scaleShift = 0; // powers of ten: +2 per '%', -3 per scaling comma
};

Layout analyse(std::string_view format, std::size_t start)
{
    Layout l;
    int firstZero = -1;
    int lastZero = 0;
    int commaPos = -1; // placeholders before the last run of commas
    int commaRun = 0;
    for (std::size_t i = start; i < format.size();) {
        const char ch = format[i++];
        if (ch == ';') {
            break;
        }
        switch (ch) {
        case '#':
            ++l.placeholders;
            break;
        case '0':
            firstZero = firstZero < 0 ? l.placeholders : firstZero;
            lastZero = ++l.placeholders;
            break;
        case '.':
            l.decimalPos = l.decimalPos < 0 ? l.placeholders : l.decimalPos;
            break;
        case ',':
            // Commas between integer placeholders group; a run of them right before the point (or the
            // end of the integer placeholders) divides by 1000 each.
            if (l.placeholders > 0 && l.decimalPos < 0) {
                if (commaPos == l.placeholders) {
                    ++commaRun;
                } else {
                    l.grouped = l.grouped || commaPos >= 0;
                    commaPos = l.placeholders;
                    commaRun = 1;
                }
            }
            break;
        case '%':
            l.scaleShift += 2;
            break;
        case '\'':
        case '"':
            i = afterQuoted(format, i, ch);
            break;
        case '\\':
            i += i < format.size() ? 1 : 0;
            break;
        case 'E':
        case 'e':
            if ((i < format.size() && format[i] == '0')
                || (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0')) {
                unsupported(format);
            }
            break;
        default:
            break;
        }
    }
    if (l.decimalPos < 0) {
        l.decimalPos = l.placeholders;
    }
    if (commaPos >= 0) {
        if (commaPos == l.decimalPos) {
            l.scaleShift -= 3 * commaRun;
        } else {
            l.grouped = true;
        }
    }
    l.minInteger = firstZero >= 0 && firstZero < l.decimalPos ? l.decimalPos - firstZero : 0;
    l.minFraction = std::max(lastZero - l.decimalPos, 0);
    return l;
}

std::string render(const Decimal& d, const Layout& l, std::string_view format, std::size_t start)
{
    std::string out;
    const int integerDigits = std::max(d.scale, 0);
    // Integer digits beyond the placeholders all go where the first placeholder stands.
    bool overflowPending = integerDigits > l.decimalPos;
    const bool hasDecimals = d.digits.size() > static_cast<std::size_t>(integerDigits);
    bool pointWritten = false;
    int placeholder = 0;
    for (std::size_t i = start; i < format.size();) {
        const char ch = format[i++];
        if (ch == ';') {
            break;
        }
        if (overflowPending && (ch == '#' || ch == '0' || ch == '.')) {
            for (int p = integerDigits; p > l.decimalPos; --p) {
                appendGrouped(out, integerDigit(d, integerDigits, p), p, l.grouped);
            }
            overflowPending = false;
        }
        switch (ch) {
        case '#':
        case '0':
            if (placeholder < l.decimalPos) {
                const int p = l.decimalPos - placeholder;
                if (p <= integerDigits) {
                    appendGrouped(out, integerDigit(d, integerDigits, p), p, l.grouped);
                } else if (p <= l.minInteger) {
                    appendGrouped(out, '0', p, l.grouped);
                }
            } else {
                const int j = placeholder - l.decimalPos;
                const int index = d.scale + j;
                if (index < 0 || (index >= static_cast<int>(d.digits.size()) && j < l.minFraction)) {
                    out += '0';
                } else if (index < static_cast<int>(d.digits.size())) {
                    out += d.digits[index];
                }
            }
            ++placeholder;
            break;
        case '.':
            if (!pointWritten && placeholder == l.decimalPos
                && (l.minFraction > 0 || (l.placeholders > l.decimalPos && hasDecimals))) {
                out += '.';
                pointWritten = true;
            }
            break;
        case ',':
            break;
        case '%':
            out += '%';
            break;
        case '\'':
        case '"': {
            const std::size_t close = std::min(format.find(ch, i), format.size());
            out += format.substr(i, close - i);
            i = afterQuoted(format, i, ch);
            break;
        }
        case '\\':
            if (i < format.size()) {
                out += format[i++];
            }
            break;
        default:
            out += ch;
            break;
        }
    }
    return out;
}

std::string customText(Decimal d, std::string_view format)
{
    std::size_t section = findSection(format, d.digits.empty() ? 2 : d.negative ? 1 : 0);
    Layout layout = analyse(format, section);
    if (!d.digits.empty()) {
        d.scale += layout.scaleShift;
        roundDigits(d, d.scale + layout.placeholders - layout.decimalPos);
        const std::size_t zeroSection = findSection(format, 2);
        if (d.digits.empty() && zeroSection != section) {
            section = zeroSection;
            layout = analyse(format, section);
        }
    }
    std::string out = render(d, layout, format, section);
    // Only the first section writes the sign; the others spell it out themselves.
    if (d.negative && section == 0 && (d.scale != 0 || !out.empty())) {
        out.insert(out.begin(), '-');
    }
    return out;
}

// ---- Standard formats ----

struct Standard {
    char letter; // upper case
    bool lower; // the exponent of "g" and "r" is written 'e'
    int precision; // -1 when not given
};

// A standard format is one ASCII letter, optionally followed by digits; anything else is custom.
std::optional<Standard> parseStandard(std::string_view format)
{
    if (format.empty()) {
        return Standard{'G', false, -1};
    }
    const char c = format[0];
    const bool lower = c >= 'a' && c <= 'z';
    if (!lower && !(c >= 'A' && c <= 'Z')) {
        return std::nullopt;
    }
    const std::string_view digits = format.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; })) {
        return std::nullopt;
    }
    if (digits.size() > 2) {
        unsupported(format);
    }
    int precision = -1;
    if (!digits.empty()) {
        std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    }
    return Standard{static_cast<char>(lower ? c - 'a' + 'A' : c), lower, precision};
}

std::string formatInteger(bool negative, std::uint64_t magnitude, std::string_view format)
{
    const auto standard = parseStandard(format);
    if (!standard) {
        return customText(fromInteger(negative, magnitude), format);
    }
    const std::string sign = negative ? "-" : "";
    switch (standard->letter) {
    case 'G':
    case 'R':
        if (standard->precision > 0) {
            unsupported(format);
        }
        return sign + std::to_string(magnitude);
    case 'D': {
        const std::string digits = std::to_string(magnitude);
        const auto width = static_cast<std::size_t>(std::max(standard->precision, 0));
        return sign + std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
    }
    case 'F':
    case 'N':
        return fixedText(fromInteger(negative, magnitude), standard->precision < 0 ? 2 : standard->precision,
            standard->letter == 'N');
    default:
        unsupported(format);
    }
}

template <typename T> struct FloatDigits;
// Custom formats see only 15 (double) or 7 (float) significant digits, the ones the type holds reliably, so a long
// pattern shows zeros past them rather than binary noise; the general form switches to an exponent beyond 17
// (double) or 9 (float) integer digits.
template <> struct FloatDigits<double> {
    static constexpr int custom = 15;
    static constexpr int roundTrip = 17;
};
template <> struct FloatDigits<float> {
    static constexpr int custom = 7;
    static constexpr int roundTrip = 9;
};

template <typename T> std::string formatFloat(T value, std::string_view format)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const auto standard = parseStandard(format);
    if (!standard) {
        return customText(toDecimal(value, std::chars_format::scientific, FloatDigits<T>::custom - 1), format);
    }
    switch (standard->letter) {
    case 'G':
        if (standard->precision > 0) {
            unsupported(format);
        }
        [[fallthrough]];
    case 'R': {
        const Decimal d = toDecimal(value, std::chars_format::scientific);
        const int maxDigits = std::max(static_cast<int>(d.digits.size()), FloatDigits<T>::roundTrip);
        return generalText(d, maxDigits, standard->lower ? 'e' : 'E');
    }
    case 'F':
    case 'N': {
        // The exact binary value, correctly rounded with ties to even (0.125 gives "0.12" in "F2").
        const int decimals = standard->precision < 0 ? 2 : standard->precision;
        return fixedText(toDecimal(value, std::chars_format::fixed, decimals), decimals, standard->letter == 'N');
    }
    default:
        unsupported(format);
    }
}

} // namespace

std::string NumberFormat::FormatInt64(std::int64_t value, std::string_view format)
{
    // Negating the smallest value would overflow; its magnitude is one more than that of value + 1.
    const std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : value;
    return formatInteger(value < 0, magnitude, format);
}

std::string NumberFormat::FormatUInt64(std::uint64_t value, std::string_view format)
{
    return formatInteger(false, value, format);
}

std::string NumberFormat::FormatDouble(double value, std::string_view format)
{
    return formatFloat(value, format);
}

std::string NumberFormat::FormatSingle(float value, std::string_view format)
{
    return formatFloat(value, format);
}

} // namespace Platform
