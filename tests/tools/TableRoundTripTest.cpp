/*
 * Turns a tab-separated fixture into table bytes and checks that the runtime reader returns the
 * cells that went in. The bytes reach SampleTable through a loader lambda, gotoRow steps over the
 * rows, and readRow collects each one for comparison with a hand-written list. The whole pass runs
 * once for each cache mode.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/DataFile.h"
#include "tools/tablec/TableCompiler.h"

namespace {

struct SampleRow {
    std::int32_t id;
    std::string name;
    std::int64_t gold;
    float speed;
    double rate;
    std::string note;
    bool operator==(const SampleRow&) const = default;
};

// Reads the columns of fixtures/Sample.tsv in header order.
class SampleTable : public QMModel::DataFile {
public:
    // The loader ignores the path it is asked for and owns a copy of the bytes, so the table needs
    // no file on disk.
    SampleTable(std::vector<std::uint8_t> bytes, bool cached)
        : DataFile("Data/Sample", cached, [bytes](const std::string&) { return bytes; })
    {
    }
    std::vector<SampleRow> rows;

protected:
    void readRow(RowReader& r, bool isTrueRead) override
    {
        SampleRow row;
        row.id = r.getInt();
        row.name = r.getString();
        row.gold = r.getLong();
        row.speed = r.getFloat();
        row.rate = r.getDouble();
        row.note = r.getString();
        // The cells are read before this check, so a pass that is not a true read still moves the
        // reader over the whole row.
        if (isTrueRead) {
            rows.push_back(row);
        }
    }
};

std::string readFixture(const std::string& name)
{
    const char* source = std::getenv("VK_SOURCE_DIR");
    if (source == nullptr) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    // Binary mode keeps the line endings and the bytes of the fixture as stored.
    std::ifstream in(std::filesystem::path(source) / "tests/tools/fixtures" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(TableRoundTrip, CompiledTableReadsBackCellForCell)
{
    const auto bytes = Tools::TableCompiler::Compile(readFixture("Sample.tsv"), "Sample.tsv");
    const std::vector<SampleRow> expected = {
        {0, "Warrior", std::numeric_limits<std::int64_t>::max(), 1.25f, 0.001, "tab\there"},
        {1, "\xea\xb2\x80\xec\x82\xac", std::numeric_limits<std::int64_t>::min(), -300.0f, -1.5e-7, "line\nbreak\\"},
        {2, "", 0, 0.0f, -0.0, ""},
        {std::numeric_limits<std::int32_t>::min(), "\xce\xa9", 42, std::numeric_limits<float>::max(),
            std::numeric_limits<double>::min(), "last"},
    };
    for (const bool cached : {false, true}) {
        SampleTable table(bytes, cached);
        ASSERT_EQ(table.Length(), 4);
        for (int i = 0; i < 4; ++i) {
            table.gotoRow(i);
        }
        EXPECT_EQ(table.rows, expected) << cached;
        // -0.0 compares equal to 0.0, so the row comparison above would miss a lost sign.
        EXPECT_TRUE(std::signbit(table.rows[2].rate));
    }
}
