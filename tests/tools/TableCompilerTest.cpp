/*
 * Checks the compiler that turns tab-separated text into binary table bytes: exact output, the
 * limits of size, and the place and wording of errors. The expected bytes are put together by hand
 * with put(), in the order of the rows and columns in the source text, so a change to one needs
 * the same change in the other.
 */
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/tablec/TableCompiler.h"

using Tools::TableCompiler;
using Tools::TableSourceError;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of the value, lowest first, whatever the byte order of the machine:
// put(out, 6, 2) adds 06 00.
void put(Bytes& out, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

TEST(TableCompiler, WritesRowCountThenLittleEndianCellsInHeaderOrder)
{
    // Mixes line ends on purpose of coverage: \r\n, \n and none after the last row. A doubled
    // backslash in this literal is one backslash in the table, so \\t is an escape inside a cell
    // while \t separates two cells.
    const std::string source = "# a comment\n"
                               "\n"
                               "i:int32\tl:int64\tf:float\td:double\ts:string\r\n"
                               "-2147483648\t9223372036854775807\t1.5\t-2.5e-3\tx\\ty\\nz\\\\\r\n"
                               "# rows may be interleaved with comments\n"
                               "2147483647\t-9223372036854775808\t-0\t1E3\t\n"
                               "0\t0\t.5\t7.\t\xc3\xbc";

    Bytes expected;
    // Three data rows; the header, the comments and the blank line are not counted.
    put(expected, 3, 4);
    put(expected, 0x80000000u, 4);
    put(expected, 0x7fffffffffffffffull, 8);
    put(expected, std::bit_cast<std::uint32_t>(1.5f), 4);
    put(expected, std::bit_cast<std::uint64_t>(-2.5e-3), 8);
    // The length is taken after the escapes are decoded: nine characters in the source become six
    // bytes.
    put(expected, 6, 2);
    expected.insert(expected.end(), {'x', '\t', 'y', '\n', 'z', '\\'});
    put(expected, 0x7fffffff, 4);
    put(expected, 0x8000000000000000ull, 8);
    // Negative zero keeps its sign bit, so its bytes are 00 00 00 80 and not four zeros.
    put(expected, std::bit_cast<std::uint32_t>(-0.0f), 4);
    put(expected, std::bit_cast<std::uint64_t>(1000.0), 8);
    // The second row ends in a tab, which leaves an empty last cell: a length of 0 and no bytes.
    put(expected, 0, 2);
    put(expected, 0, 4);
    put(expected, 0, 8);
    put(expected, std::bit_cast<std::uint32_t>(0.5f), 4);
    put(expected, std::bit_cast<std::uint64_t>(7.0), 8);
    // One character, but two bytes in UTF-8, and the length counts bytes.
    put(expected, 2, 2);
    expected.insert(expected.end(), {0xc3, 0xbc});

    EXPECT_EQ(TableCompiler::Compile(source, "t.tsv"), expected);
}

TEST(TableCompiler, HeaderOnlyIsAnEmptyTableAndLongestStringFits)
{
    EXPECT_EQ(TableCompiler::Compile("a:string\n", "t.tsv"), (Bytes{0, 0, 0, 0}));

    // 32767 is the largest signed 16-bit length; the table of malformed sources has the string one
    // byte longer.
    const auto bytes = TableCompiler::Compile("a:string\n" + std::string(32767, 'x') + "\n", "t.tsv");
    ASSERT_EQ(bytes.size(), 4u + 2u + 32767u);
    // The length follows the four bytes of the row count: 32767 is 0x7fff, so ff comes first and
    // 7f second.
    EXPECT_EQ(bytes[4], 0xff);
    EXPECT_EQ(bytes[5], 0x7f);
}

TEST(TableCompiler, MalformedSourcesNameFileLineAndColumn)
{
    struct Case {
        std::string source;
        int line;
        int column;
        std::string message;
    };
    // Lines and columns start at 1, and a column counts characters: after a two-byte letter and a
    // tab, the bad cell is at column 3. An unknown type is reported where the type begins, so
    // b:bogus after a:int32 and a tab gives 11. A missing cell is reported just past the end of
    // the row, a surplus one where it starts, and a bad escape at its backslash.
    const std::vector<Case> cases = {
        {"", 1, 1, "no header line"},
        {"# only a comment\n", 2, 1, "no header line"},
        {"a\n", 1, 1, "name:type"},
        {":int32\n", 1, 1, "column name is empty"},
        {"a:int32\tb:bogus\n", 1, 11, "unknown column type"},
        {"a:int32\n1.5\n", 2, 1, "expected an int32"},
        {"a:int32\n+1\n", 2, 1, "expected an int32"},
        {"a:int32\n 1\n", 2, 1, "expected an int32"},
        {"a:int32\n\t\n", 2, 2, "row has 2 cells; the header has 1"},
        {"a:int32\n2147483648\n", 2, 1, "int32 out of range"},
        {"a:int64\n-9223372036854775809\n", 2, 1, "int64 out of range"},
        {"a:int64\n12abc\n", 2, 1, "expected an int64"},
        {"a:float\ninf\n", 2, 1, "expected a float"},
        {"a:float\nnan\n", 2, 1, "expected a float"},
        {"a:float\n0x1p3\n", 2, 1, "expected a float"},
        {"a:float\n1e\n", 2, 1, "expected a float"},
        {"a:float\n-\n", 2, 1, "expected a float"},
        {"a:float\n\n1e39\n", 3, 1, "float out of range"},
        {"a:double\n1e400\n", 2, 1, "double out of range"},
        {"a:string\tb:int32\nx\n", 2, 2, "row has 1 cells; the header has 2"},
        {"a:string\nx\ty\n", 2, 3, "row has 2 cells; the header has 1"},
        {"a:string\tb:int32\n\xc3\xbc\tx\n", 2, 3, "expected an int32"},
        {"a:string\nab\\qc\n", 2, 3, "unknown escape"},
        {"a:string\nab\\\n", 2, 3, "unknown escape"},
        {"a:string\nok\n\xff\n", 3, 1, "not valid UTF-8"},
        {"a:string\n\xed\xa0\x80\n", 2, 1, "not valid UTF-8"},
        {"a:string\n" + std::string(32768, 'x') + "\n", 2, 1, "string of 32768 bytes"},
    };
    for (const auto& c : cases) {
        try {
            TableCompiler::Compile(c.source, "bad.tsv");
            // Reached only when the compiler accepts the source; the cut keeps the case of 32768
            // letters from flooding the output.
            ADD_FAILURE() << "accepted: " << c.source.substr(0, 40);
        } catch (const TableSourceError& e) {
            const std::string what = e.what();
            const std::string where = "bad.tsv:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
            // A search backwards from position 0 can match only at the very start, so the message
            // must begin with the place.
            EXPECT_EQ(what.rfind(where, 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}
