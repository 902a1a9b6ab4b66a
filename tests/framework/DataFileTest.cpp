#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PackageManifest.h"
#include "framework/model/DataFile.h"
#include "platform/config/AppPaths.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TableBytes.h"
#include "tests/support/TempDir.h"

using QMModel::DataFile;
using Bytes = std::vector<std::uint8_t>;
using TestSupport::TableBytes;

namespace {

// Rows of (int32 id, string name); remembers every row it was handed.
class NamedRows : public DataFile {
public:
    struct Read {
        std::int32_t id;
        std::string name;
        bool isTrueRead;
        bool operator==(const Read&) const = default;
    };

    NamedRows(const Bytes& bytes, bool cached)
        : DataFile("Data/Named", cached, [this, bytes](const std::string& path) {
            ++Loads;
            EXPECT_EQ(path, "Data/Named");
            return bytes;
        })
    {
    }

    std::vector<Read> TakeReads() { return std::exchange(m_reads, {}); }
    int Loads = 0;

protected:
    void readRow(RowReader& reader, bool isTrueRead) override
    {
        const std::int32_t id = reader.getInt();
        m_reads.push_back({id, reader.getString(), isTrueRead});
    }

private:
    std::vector<Read> m_reads;
};

Bytes namedRows(int count)
{
    TableBytes table(count);
    for (int i = 0; i < count; ++i) {
        table.Int(100 + i).String("row" + std::to_string(i));
    }
    return table.Get();
}

using Read = NamedRows::Read;

class DataFileTest : public ::testing::Test {
protected:
    DataFileTest()
    {
        DataFile::SetQuitOnLoadFailure([this] { ++m_quits; });
    }
    ~DataFileTest() override { DataFile::SetQuitOnLoadFailure(nullptr); }

    int m_quits = 0;
};

} // namespace

TEST_F(DataFileTest, UncachedGoingBackReloadsAndReadsFromTheTop)
{
    NamedRows table(namedRows(8), false);
    EXPECT_EQ(table.Loads, 0);
    EXPECT_EQ(table.Length(), 8);

    table.gotoRow(5);
    EXPECT_EQ(table.TakeReads(),
        (std::vector<Read>{{100, "row0", false}, {101, "row1", false}, {102, "row2", false}, {103, "row3", false},
            {104, "row4", false}, {105, "row5", true}}));
    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", false}, {101, "row1", false}, {102, "row2", true}}));
    table.gotoRow(3);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{103, "row3", true}}));
    EXPECT_EQ(table.Loads, 2);
}

TEST_F(DataFileTest, CachedRowsAreReadFromTheResourceOnceAtMost)
{
    NamedRows table(namedRows(8), true);
    table.gotoRow(5);
    table.TakeReads();

    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{102, "row2", true}}));
    table.gotoRow(7);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{106, "row6", false}, {107, "row7", true}}));
    table.gotoRow(0);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", true}}));
    EXPECT_EQ(table.Loads, 1);

    table.rewind();
    table.gotoRow(1);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", false}, {101, "row1", true}}));
    EXPECT_EQ(table.Loads, 2);
}

TEST_F(DataFileTest, RowsAtOrPastTheEndReadNothingAndDoNotMove)
{
    NamedRows empty(namedRows(0), false);
    EXPECT_EQ(empty.Length(), 0);
    empty.gotoRow(0);
    EXPECT_TRUE(empty.TakeReads().empty());

    NamedRows table(namedRows(3), false);
    table.gotoRow(1);
    table.TakeReads();
    table.gotoRow(3);
    table.gotoRow(50);
    EXPECT_TRUE(table.TakeReads().empty());
    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{102, "row2", true}}));
    EXPECT_EQ(table.Loads, 1);
    EXPECT_THROW(table.gotoRow(-1), std::invalid_argument);
}

TEST_F(DataFileTest, EveryCellTypeReadsBackAndTheCacheReplaysEachTypeInOrder)
{
    struct Cells {
        std::int32_t a, b;
        std::int64_t l;
        float f;
        double d;
        std::string s, t;
        bool operator==(const Cells&) const = default;
    };
    class Mixed : public DataFile {
    public:
        Mixed(Bytes bytes, bool cached)
            : DataFile("Data/Mixed", cached, [bytes](const std::string&) { return bytes; })
        {
        }
        std::vector<Cells> rows;

    protected:
        void readRow(RowReader& r, bool) override
        {
            Cells c;
            c.a = r.getInt();
            c.s = r.getString();
            c.l = r.getLong();
            c.f = r.getFloat();
            c.b = r.getInt();
            c.d = r.getDouble();
            c.t = r.getString();
            rows.push_back(c);
        }
    };
    const std::string longest(32767, 'x');
    const Bytes bytes = TableBytes(2)
                            .Int(-2147483647 - 1)
                            .String("")
                            .Long(-5000000000)
                            .Float(1.5f)
                            .Int(7)
                            .Double(-0.25)
                            .String("\xea\xb0\x80")
                            .Int(2147483647)
                            .String(longest)
                            .Long(1)
                            .Float(-0.0f)
                            .Int(-1)
                            .Double(1e300)
                            .String("z")
                            .Get();
    const std::vector<Cells> expected = {{-2147483647 - 1, 7, -5000000000, 1.5f, -0.25, "", "\xea\xb0\x80"},
        {2147483647, -1, 1, -0.0f, 1e300, longest, "z"}};
    for (const bool cached : {false, true}) {
        Mixed table(bytes, cached);
        table.gotoRow(1);
        table.gotoRow(0);
        table.gotoRow(1);
        EXPECT_EQ(table.rows, (std::vector<Cells>{expected[0], expected[1], expected[0], expected[1]})) << cached;
    }
}

TEST_F(DataFileTest, MalformedRowsFailWithAnErrorAndLeaveTheTableUsable)
{
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"cut in a number", TableBytes(2).Int(1).String("a").Int(2).Cut(1).Get()},
        {"cut in a string", TableBytes(2).Int(1).String("a").Int(2).String("bcd").Cut(1).Get()},
        {"string longer than the data", TableBytes(2).Int(1).String("a").Int(2).Count(32767).Get()},
        {"negative string length", TableBytes(2).Int(1).String("a").Int(2).Count(-1).String("x").Get()},
        {"more rows than data", TableBytes(1000000).Int(1).String("a").Get()},
    };
    for (const auto& [name, bytes] : cases) {
        for (const bool cached : {false, true}) {
            NamedRows table(bytes, cached);
            EXPECT_THROW(table.gotoRow(1), std::runtime_error) << name;
            EXPECT_THROW(table.gotoRow(1), std::runtime_error) << name;
            table.TakeReads();
            table.gotoRow(0);
            EXPECT_EQ(table.TakeReads().back(), (Read{1, "a", true})) << name;
        }
    }
    EXPECT_EQ(m_quits, 0);
}

TEST_F(DataFileTest, UnloadableTableIsTriedTwiceThenEndsTheApplication)
{
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"no row count", Bytes{1, 0}},
        {"negative row count", TableBytes(-1).Get()},
    };
    for (const auto& [name, bytes] : cases) {
        m_quits = 0;
        NamedRows table(bytes, false);
        EXPECT_THROW(table.Length(), std::runtime_error) << name;
        EXPECT_EQ(table.Loads, 2) << name;
        EXPECT_EQ(m_quits, 1) << name;
    }
}

TEST_F(DataFileTest, PackagedTablesComeFromThePackageFolder)
{
    class Ids : public DataFile {
    public:
        explicit Ids(std::string path)
            : DataFile(std::move(path), false)
        {
        }
        std::vector<std::int32_t> ids;

    protected:
        void readRow(RowReader& r, bool) override { ids.push_back(r.getInt()); }
    };
    TestSupport::TempDir package;
    const auto previous = Platform::AppPaths::PackageDir();
    Platform::AppPaths::SetPackageDir(package.Path());
    std::filesystem::create_directories(package / "Data");
    const Bytes bytes = TableBytes(2).Int(4).Int(9).Get();
    std::ofstream(package / "Data/Ids", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Engine::PackageManifest::WriteFor(package.Path());
    TestSupport::EngineHarness engine;

    Ids table("Data/Ids");
    table.gotoRow(1);
    EXPECT_EQ(table.ids, (std::vector<std::int32_t>{4, 9}));

    Ids missing("Data/Missing");
    EXPECT_THROW(missing.gotoRow(0), std::runtime_error);
    EXPECT_EQ(m_quits, 1);
    Platform::AppPaths::SetPackageDir(previous);
}
