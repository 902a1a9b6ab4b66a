/*
 * Turns tab-separated text into a packed table: a four-byte row count followed by the cells of
 * each row, with no padding or type tags. Compilation walks the source line by line; the first
 * line that is neither blank nor a comment fixes the column types, and later ones are encoded
 * against them. Numbers are little-endian and strings carry a two-byte length. The first error
 * throws with a line and column, so no partial result is returned.
 */
#include "tools/tablec/TableCompiler.h"

#include <bit>
#include <charconv>
#include <type_traits>

namespace Tools {
namespace {

enum class CellType { Int32, Int64, Float, Double, String };

// A table string carries an int16 byte count.
constexpr std::size_t kMaxStringBytes = 32767;

// The text is a view into the source, so a cell is valid only while the source is.
struct Cell {
    std::string_view text;
    std::size_t offset; // bytes from the start of the line
};

// Yields one cell more than there are tabs, so empty cells count: "a", tab, tab, "b" gives cells
// at offsets 0, 2 and 3.
std::vector<Cell> splitCells(std::string_view line)
{
    std::vector<Cell> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::size_t end = tab == std::string_view::npos ? line.size() : tab;
        cells.push_back({line.substr(start, end - start), start});
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

// Offset of the first byte that does not begin a well-formed UTF-8 sequence, or npos.
std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        // The lowest code point that needs this sequence length. Anything below it is an overlong
        // form: C0 80 decodes to 0, under 0x80, and is refused.
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return i;
        }
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // line can't read past it.
        if (i + length > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Besides overlong forms this refuses values past the Unicode range and the surrogates,
        // which are not characters: ED A0 80 decodes to 0xD800.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

// Checks the shape only: optional minus, digits with an optional point, optional exponent. It
// keeps out the "inf" and "nan" that std::from_chars would accept.
bool isDecimalReal(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - from;
    };
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    // Digits on either side of the point count together, so "1." and ".5" pass while "." and "-"
    // fail.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    // Anything left over, such as a space or a unit, makes the text invalid.
    return i == text.size();
}

// The state of one compilation. Run moves the finished bytes out, so an object serves for a single
// run.
class Compilation {
public:
    explicit Compilation(const std::string& fileName)
        : m_fileName(fileName)
    {
    }

    std::vector<std::uint8_t> Run(std::string_view source)
    {
        m_bytes.assign(4, 0); // the row count, filled in at the end
        std::uint32_t rows = 0;
        std::size_t start = 0;
        while (start < source.size()) {
            const std::size_t newline = source.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? source.size() : newline;
            m_line = source.substr(start, end - start);
            // Without a final newline this steps past the end and stops the loop; a newline at the
            // very end adds no empty line.
            start = end + 1;
            // Skipped lines count too, so reported numbers match the editor's.
            ++m_lineNumber;
            // Accepts Windows line ends; otherwise the carriage return would become part of the
            // last cell.
            if (!m_line.empty() && m_line.back() == '\r') {
                m_line.remove_suffix(1);
            }
            // Runs before comments are skipped, so they must be valid UTF-8 too.
            if (const std::size_t bad = firstInvalidUtf8(m_line); bad != std::string_view::npos) {
                fail(bad, "not valid UTF-8");
            }
            // This holds below the header as well, so a row can't start with '#'.
            if (m_line.empty() || m_line.front() == '#') {
                continue;
            }
            const auto cells = splitCells(m_line);
            if (m_columns.empty()) {
                readHeader(cells);
            } else {
                writeRow(cells);
                ++rows;
            }
        }
        if (m_columns.empty()) {
            m_line = {};
            ++m_lineNumber;
            fail(0, "no header line (\"name:type\" cells)");
        }
        // Little-endian like the cells: 258 rows give 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            m_bytes[i] = static_cast<std::uint8_t>(rows >> (8 * i));
        }
        return std::move(m_bytes);
    }

private:
    // `offset` is in bytes from the start of m_line, which must still be the line at fault.
    [[noreturn]] void fail(std::size_t offset, const std::string& message) const
    {
        // Columns count characters, as editors show them.
        int column = 1;
        for (std::size_t i = 0; i < offset && i < m_line.size(); ++i) {
            // Continuation bytes are not counted, so a two-byte letter moves the column by one.
            if ((static_cast<unsigned char>(m_line[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        throw TableSourceError(m_fileName, m_lineNumber, column, message);
    }

    void readHeader(const std::vector<Cell>& cells)
    {
        for (const auto& cell : cells) {
            // The last colon splits the cell, so a name may contain colons: "a:b:int32" is the
            // column "a:b".
            const std::size_t colon = cell.text.rfind(':');
            if (colon == std::string_view::npos) {
                fail(cell.offset, "header cell must be \"name:type\"");
            }
            if (colon == 0) {
                fail(cell.offset, "column name is empty");
            }
            const std::string_view type = cell.text.substr(colon + 1);
            if (type == "int32") {
                m_columns.push_back(CellType::Int32);
            } else if (type == "int64") {
                m_columns.push_back(CellType::Int64);
            } else if (type == "float") {
                m_columns.push_back(CellType::Float);
            } else if (type == "double") {
                m_columns.push_back(CellType::Double);
            } else if (type == "string") {
                m_columns.push_back(CellType::String);
            } else {
                fail(cell.offset + colon + 1, "unknown column type; expected int32, int64, float, double or string");
            }
        }
    }

    void writeRow(const std::vector<Cell>& cells)
    {
        if (cells.size() != m_columns.size()) {
            // A short row is reported at its end, a long one at its first surplus cell: with three
            // columns and five cells that is the fourth cell.
            const std::size_t at = cells.size() < m_columns.size() ? m_line.size() : cells[m_columns.size()].offset;
            fail(at,
                "row has " + std::to_string(cells.size()) + " cells; the header has "
                    + std::to_string(m_columns.size()));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            switch (m_columns[i]) {
            case CellType::Int32:
                writeInteger<std::int32_t>(cells[i], "int32");
                break;
            case CellType::Int64:
                writeInteger<std::int64_t>(cells[i], "int64");
                break;
            case CellType::Float:
                writeReal<float>(cells[i], "float");
                break;
            case CellType::Double:
                writeReal<double>(cells[i], "double");
                break;
            case CellType::String:
                writeString(cells[i]);
                break;
            }
        }
    }

    template <typename T> void writeInteger(const Cell& cell, const std::string& typeName)
    {
        T value{};
        const char* const last = cell.text.data() + cell.text.size();
        const auto [end, error] = std::from_chars(cell.text.data(), last, value);
        // An out-of-range number still has the right shape, since from_chars consumes all its
        // digits; it passes here and gets its own message below.
        if (end != last || cell.text.empty() || (error != std::errc() && error != std::errc::result_out_of_range)) {
            fail(cell.offset, "expected an " + typeName + " (optional '-' and decimal digits)");
        }
        if (error == std::errc::result_out_of_range) {
            fail(cell.offset, typeName + " out of range");
        }
        // Made unsigned so the byte shifts work on the plain bit pattern: an int32 of -1 is
        // written as FF FF FF FF.
        append(static_cast<std::make_unsigned_t<T>>(value));
    }

    template <typename T> void writeReal(const Cell& cell, const std::string& typeName)
    {
        if (!isDecimalReal(cell.text)) {
            fail(cell.offset, "expected a " + typeName + " (decimal digits, optional fraction and exponent)");
        }
        T value{};
        const auto [end, error] = std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), value);
        if (error == std::errc::result_out_of_range) {
            fail(cell.offset, typeName + " out of range");
        }
        if (error != std::errc() || end != cell.text.data() + cell.text.size()) {
            fail(cell.offset, "expected a " + typeName);
        }
        // The IEEE bits are written as an integer of the same width, which gives reals the same
        // byte order as integers.
        if constexpr (std::is_same_v<T, float>) {
            append(std::bit_cast<std::uint32_t>(value));
        } else {
            append(std::bit_cast<std::uint64_t>(value));
        }
    }

    void writeString(const Cell& cell)
    {
        std::string text;
        for (std::size_t i = 0; i < cell.text.size(); ++i) {
            if (cell.text[i] != '\\') {
                text += cell.text[i];
                continue;
            }
            // A backslash at the end of the cell yields '\0' here and so fails as an unknown
            // escape.
            const char escaped = i + 1 < cell.text.size() ? cell.text[i + 1] : '\0';
            if (escaped == 't') {
                text += '\t';
            } else if (escaped == 'n') {
                text += '\n';
            } else if (escaped == '\\') {
                text += '\\';
            } else {
                fail(cell.offset + i, "unknown escape; a backslash starts \\t, \\n or \\\\");
            }
            // Steps over the escaped character, so the second half of an escaped backslash doesn't
            // start another escape.
            ++i;
        }
        // Measured after unescaping, because these are the bytes stored: an escaped tab counts as
        // one.
        if (text.size() > kMaxStringBytes) {
            fail(cell.offset,
                "string of " + std::to_string(text.size()) + " bytes; at most " + std::to_string(kMaxStringBytes)
                    + " fit");
        }
        append(static_cast<std::uint16_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }

    // Writes the lowest byte first whatever the host's byte order; callers pass unsigned types.
    template <typename U> void append(U value)
    {
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    // A reference, so the caller's string must outlive this object.
    const std::string& m_fileName;
    int m_lineNumber = 0;
    // The current line without its line end; fail() counts columns in it.
    std::string_view m_line;
    std::vector<CellType> m_columns;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

TableSourceError::TableSourceError(const std::string& file, int line, int column, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message)
    , m_line(line)
    , m_column(column)
{
}

std::vector<std::uint8_t> TableCompiler::Compile(std::string_view source, const std::string& fileName)
{
    return Compilation(fileName).Run(source);
}

} // namespace Tools
