/*
 * Expands composite patterns into text. Format copies plain characters until a '{', then lends its
 * position by reference to an ItemParser, which reads the item and leaves the position just behind
 * the closing '}', where copying goes on. The item's index picks an argument, FormatArg::ToString
 * turns it into text according to the type it holds, and the result is padded to the item's width.
 * Errors throw, so a partly built text is not returned.
 */
#include "platform/text/StringFormat.h"

#include <stdexcept>

#include "platform/text/NumberFormat.h"

namespace Platform {

namespace {

// Indices and alignments stop at six digits: a longer one is a malformed pattern, not a reason to pad a million
// characters.
constexpr std::size_t kNumberLimit = 1000000;

// The format is a view into the pattern, so an Item must not outlive the pattern's text. For
// "{0,-8:N0}" it holds index 0, width 8, leftAlign true and format "N0".
struct Item {
    std::size_t index = 0;
    std::size_t width = 0;
    bool leftAlign = false;
    std::string_view format;
};

[[noreturn]] void malformed(std::string_view pattern)
{
    throw std::runtime_error("Input string was not in a correct format: \"" + std::string(pattern) + "\"");
}

class ItemParser {
public:
    ItemParser(std::string_view pattern, std::size_t& pos)
        : m_pattern(pattern)
        , m_pos(pos)
    {
    }

    // Reads an item from just after its '{' through its '}'.
    Item Parse()
    {
        Item item;
        // No spaces are skipped before the index, so "{ 0}" is malformed while "{0 , 5 }" is read.
        item.index = number();
        skipSpaces();
        if (peek() == ',') {
            ++m_pos;
            skipSpaces();
            if (peek() == '-') {
                item.leftAlign = true;
                ++m_pos;
            }
            item.width = number();
            skipSpaces();
        }
        if (peek() == ':') {
            const std::size_t start = ++m_pos;
            while (peek() != '}') {
                // At the end of the pattern peek gives '\0', which is not '}', so the size check
                // is what stops the loop on an unclosed item. A '{' inside the format is refused.
                if (peek() == '{' || m_pos >= m_pattern.size()) {
                    malformed(m_pattern);
                }
                ++m_pos;
            }
            item.format = m_pattern.substr(start, m_pos - start);
        }
        if (peek() != '}') {
            malformed(m_pattern);
        }
        ++m_pos;
        return item;
    }

private:
    char peek() const { return m_pos < m_pattern.size() ? m_pattern[m_pos] : '\0'; }

    void skipSpaces()
    {
        while (peek() == ' ') {
            ++m_pos;
        }
    }

    std::size_t number()
    {
        if (peek() < '0' || peek() > '9') {
            malformed(m_pattern);
        }
        std::size_t value = 0;
        while (peek() >= '0' && peek() <= '9') {
            value = value * 10 + static_cast<std::size_t>(m_pattern[m_pos++] - '0');
            // Checked after each digit, so value is at most 999999 before the next multiplication
            // and cannot overflow.
            if (value >= kNumberLimit) {
                malformed(m_pattern);
            }
        }
        return value;
    }

    std::string_view m_pattern;
    std::size_t& m_pos;
};

// Alignment counts UTF-16 code units (a character beyond U+FFFF counts two), the measure the game's text patterns
// are written against, so their padded columns keep their widths.
std::size_t utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing: "é" takes two bytes and counts one, while a
        // four-byte character starts at 0xF0 or above and counts two.
        if ((byte & 0xC0) != 0x80) {
            length += byte >= 0xF0 ? 2 : 1;
        }
    }
    return length;
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const
{
    struct Visitor {
        std::string_view format;
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int64_t value) const { return NumberFormat::FormatInt64(value, format); }
        std::string operator()(std::uint64_t value) const { return NumberFormat::FormatUInt64(value, format); }
        std::string operator()(float value) const { return NumberFormat::FormatSingle(value, format); }
        std::string operator()(double value) const { return NumberFormat::FormatDouble(value, format); }
    };
    return std::visit(Visitor{format}, m_value);
}

std::string StringFormat::Format(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size());
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char ch = pattern[pos++];
        // Doubling is tested before an item is begun, so "{{0}}" gives "{0}" and no argument is
        // read.
        const bool doubled = pos < pattern.size() && pattern[pos] == ch;
        if (ch == '}') {
            if (!doubled) {
                malformed(pattern);
            }
            out += '}';
            ++pos;
        } else if (ch != '{') {
            out += ch;
        } else if (doubled) {
            out += '{';
            ++pos;
        } else {
            const Item item = ItemParser(pattern, pos).Parse();
            if (item.index >= args.size()) {
                throw std::runtime_error("Index (zero based) must be greater than or equal to zero and less than "
                                         "the size of the argument list: \""
                    + std::string(pattern) + "\"");
            }
            const std::string text = args[item.index].ToString(item.format);
            const std::size_t length = utf16Length(text);
            // The comparison guards the unsigned subtraction; text longer than the width is kept
            // whole. "{0,5}" with 42 gets three spaces in front.
            const std::string padding(item.width > length ? item.width - length : 0, ' ');
            out += item.leftAlign ? text + padding : padding + text;
        }
    }
    return out;
}

std::string StringFormat::Format(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

} // namespace Platform
