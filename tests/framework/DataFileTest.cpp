/*
 * Builds tables as bytes in memory and reads them through small DataFile subclasses to check when
 * a table is loaded, which rows readRow receives, what the cache replays and how malformed data
 * fails. gotoRow leads to readRow for the target row, and also for rows that must be read on the
 * way there; isTrueRead marks the target. A loader passed to the constructor supplies the bytes
 * and can count the loads. The last test passes no loader and reads from a package folder.
 */
#include <fstream>
#include <memory>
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

    // The base class is built before Loads and m_reads, so the loader, which counts in Loads, must
    // not run during construction. The first test checks this by finding 0 loads in a new table.
    NamedRows(const Bytes& bytes, bool cached)
        : DataFile("Data/Named", cached, [this, bytes](const std::string& path) {
            ++Loads;
            EXPECT_EQ(path, "Data/Named");
            return bytes;
        })
    {
    }

    // Hands over the rows read since the last call and empties the list, so each check sees only
    // the effect of the steps just before it.
    std::vector<Read> TakeReads() { return std::exchange(m_reads, {}); }
    int Loads = 0;

protected:
    // The reader moves along the row, so the cells have to be taken in the order in which they
    // were written: id, then name.
    void readRow(RowReader& reader, bool isTrueRead) override
    {
        const std::int32_t id = reader.getInt();
        m_reads.push_back({id, reader.getString(), isTrueRead});
    }

private:
    std::vector<Read> m_reads;
};

// Row i holds 100 + i and "row" followed by i, so row 5 is {105, "row5"} and a wrong position
// shows in both cells.
Bytes namedRows(int count)
{
    TableBytes table(count);
    for (int i = 0; i < count; ++i) {
        table.Int(100 + i).String("row" + std::to_string(i));
    }
    return table.Get();
}

using Read = NamedRows::Read;

// Rows of one int32 each: a table without strings, whose first row tells the width of all.
class IntRows : public DataFile {
public:
    explicit IntRows(const Bytes& bytes)
        : DataFile("Data/Ints", false, [bytes](const std::string&) { return bytes; })
    {
    }
    std::vector<std::int32_t> ids;

protected:
    void readRow(RowReader& reader, bool) override { ids.push_back(reader.getInt()); }
};

class DataFileTest : public ::testing::Test { };

} // namespace

TEST_F(DataFileTest, UncachedGoingBackReloadsAndReadsFromTheTop)
{
    NamedRows table(namedRows(8), false);
    EXPECT_EQ(table.Loads, 0);
    // Asking for the length is enough to load the table.
    EXPECT_EQ(table.Length(), 8);

    table.gotoRow(5);
    // Rows 0 to 4 are read only to get past them, so they arrive with false; row 5 is the one
    // asked for.
    EXPECT_EQ(table.TakeReads(),
        (std::vector<Read>{{100, "row0", false}, {101, "row1", false}, {102, "row2", false}, {103, "row3", false},
            {104, "row4", false}, {105, "row5", true}}));
    // Row 2 lies behind the reader and nothing is cached, so the table is loaded a second time and
    // rows 0 and 1 are passed again.
    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", false}, {101, "row1", false}, {102, "row2", true}}));
    // One step forward goes on from row 2 without a load, which keeps the total at 2.
    table.gotoRow(3);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{103, "row3", true}}));
    EXPECT_EQ(table.Loads, 2);
}

TEST_F(DataFileTest, CachedRowsAreReadFromTheResourceOnceAtMost)
{
    NamedRows table(namedRows(8), true);
    table.gotoRow(5);
    table.TakeReads();

    // Row 2 was read on the way to row 5, so it comes from the cache alone, without the rows
    // before it.
    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{102, "row2", true}}));
    // Rows 0 to 5 are cached, so reading goes on at row 6 although the table last stood at row 2;
    // rows 3 to 5 are not handed out again.
    table.gotoRow(7);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{106, "row6", false}, {107, "row7", true}}));
    table.gotoRow(0);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", true}}));
    EXPECT_EQ(table.Loads, 1);

    // rewind makes the next step start over: the table is loaded again and row 0 is passed as in a
    // new one.
    table.rewind();
    table.gotoRow(1);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{100, "row0", false}, {101, "row1", true}}));
    EXPECT_EQ(table.Loads, 2);
}

TEST_F(DataFileTest, RowsAtOrPastTheEndReadNothingAndDoNotMove)
{
    NamedRows empty(namedRows(0), false);
    EXPECT_EQ(empty.Length(), 0);
    // In an empty table even row 0 is past the end.
    empty.gotoRow(0);
    EXPECT_TRUE(empty.TakeReads().empty());

    NamedRows table(namedRows(3), false);
    table.gotoRow(1);
    table.TakeReads();
    // Row 3 equals the length, the first index past the end. Both calls leave the table at row 1,
    // so row 2 is then read without passing any row or loading again.
    table.gotoRow(3);
    table.gotoRow(50);
    EXPECT_TRUE(table.TakeReads().empty());
    table.gotoRow(2);
    EXPECT_EQ(table.TakeReads(), (std::vector<Read>{{102, "row2", true}}));
    EXPECT_EQ(table.Loads, 1);
    // A negative row is an error, unlike one past the end, which is ignored.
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
            // The cells mix the types, with the two ints and the two strings apart. A cache that
            // keeps each type separately must therefore give back a before b and s before t.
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
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // the literal with a minus sign would have a wider type.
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
        // Both kinds of table hand out rows 0, 1, 0, 1. Uncached, the first step passes row 0, the
        // second loads again and the third goes forward; cached, the last two steps replay stored
        // cells.
        table.gotoRow(1);
        table.gotoRow(0);
        table.gotoRow(1);
        EXPECT_EQ(table.rows, (std::vector<Cells>{expected[0], expected[1], expected[0], expected[1]})) << cached;
    }
}

TEST_F(DataFileTest, MalformedRowsFailWithAnErrorAndLeaveTheTableUsable)
{
    // Row 0 is well formed in each case and row 1 is broken. Cut takes bytes off the end, and
    // Count writes a string length with no matching text behind it.
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"cut in a number", TableBytes(2).Int(1).String("a").Int(2).Cut(1).Get()},
        {"cut in a string", TableBytes(2).Int(1).String("a").Int(2).String("bcd").Cut(1).Get()},
        {"string longer than the data", TableBytes(2).Int(1).String("a").Int(2).Count(32767).Get()},
        {"negative string length", TableBytes(2).Int(1).String("a").Int(2).Count(-1).String("x").Get()},
    };
    for (const auto& [name, bytes] : cases) {
        for (const bool cached : {false, true}) {
            NamedRows table(bytes, cached);
            EXPECT_THROW(table.gotoRow(1), std::runtime_error) << name;
            // The second try must fail like the first, and not carry on from the middle of the
            // broken row.
            EXPECT_THROW(table.gotoRow(1), std::runtime_error) << name;
            // Drops what the failed tries handed out, so the last read below belongs to the step
            // back to row 0.
            table.TakeReads();
            table.gotoRow(0);
            EXPECT_EQ(table.TakeReads().back(), (Read{1, "a", true})) << name;
        }
    }
}

// The caller decides what a table that cannot load means (at start: the game data question); the error names it.
TEST_F(DataFileTest, UnloadableTableIsTriedTwiceThenFailsNamingIt)
{
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"no row count", Bytes{1, 0}},
        {"negative row count", TableBytes(-1).Get()},
        {"a huge row count", TableBytes(2147483647).Int(1).String("a").Get()},
        {"more rows than the data can hold", TableBytes(4).Int(1).String("a").Get()},
    };
    for (const auto& [name, bytes] : cases) {
        NamedRows table(bytes, false);
        try {
            // Length alone must refuse these tables, before any row is asked for. The huge count
            // in particular may not be believed just because one good row follows it.
            table.Length();
            // Reached only if nothing was thrown.
            ADD_FAILURE() << name << " was loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Data/Named"), std::string::npos) << name << ": " << e.what();
        }
        // One load and one retry, then the error reaches the caller.
        EXPECT_EQ(table.Loads, 2) << name;
    }
}

// A row count that does not match the rows is refused as soon as the rows show it, naming the table; a table
// whose count matches its rows reads to the end.
TEST_F(DataFileTest, ARowCountThatDoesNotMatchTheRowsIsRefused)
{
    struct Case {
        std::string name;
        Bytes bytes;
        std::int32_t row;
        bool refused;
        // Chooses the reading class below and is also the name that the error must contain.
        std::string table;
    };
    // With numbers only, the first row gives the width of all, so a wrong count is refused at row
    // 0: a count of 3 needs 12 bytes and two rows hold 8. Rows with strings differ in length, so
    // the mismatch shows later: at row 1, the last one counted, when bytes are left over, or at
    // row 3 when the data has run out.
    const std::vector<Case> cases = {
        {"numbers only: as many rows as counted", TableBytes(3).Int(1).Int(2).Int(3).Get(), 2, false, "Data/Ints"},
        {"numbers only: a count of 3 over 2 rows", TableBytes(3).Int(1).Int(2).Get(), 0, true, "Data/Ints"},
        {"numbers only: a count of 1 over 2 rows", TableBytes(1).Int(1).Int(2).Get(), 0, true, "Data/Ints"},
        {"numbers only: truncated in its second half", TableBytes(4).Int(1).Int(2).Int(3).Cut(2).Get(), 0, true,
            "Data/Ints"},
        {"strings: as many rows as counted", namedRows(3), 2, false, "Data/Named"},
        {"strings: a count of 2 over 3 rows",
            TableBytes(2).Int(100).String("a").Int(101).String("b").Int(102).String("c").Get(), 1, true, "Data/Named"},
        {"strings: a count of 4 over 3 rows",
            TableBytes(4).Int(100).String("a").Int(101).String("b").Int(102).String("c").Get(), 3, true, "Data/Named"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<DataFile> table;
        if (c.table == "Data/Ints") {
            table = std::make_unique<IntRows>(c.bytes);
        } else {
            table = std::make_unique<NamedRows>(c.bytes, false);
        }
        try {
            table->gotoRow(c.row);
            // A case that should be refused but reads without an error fails here.
            EXPECT_FALSE(c.refused) << c.name << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(c.refused) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(DataFileTest, PackagedTablesComeFromThePackageFolder)
{
    class Ids : public DataFile {
    public:
        // No loader is given, so the base class finds the table itself, under the package folder.
        explicit Ids(std::string path)
            : DataFile(std::move(path), false)
        {
        }
        std::vector<std::int32_t> ids;

    protected:
        void readRow(RowReader& r, bool) override { ids.push_back(r.getInt()); }
    };
    TestSupport::TempDir package;
    // The package folder is a setting for the whole process, so the old one is kept and put back
    // at the end for the tests that follow.
    const auto previous = Platform::AppPaths::PackageDir();
    Platform::AppPaths::SetPackageDir(package.Path());
    std::filesystem::create_directories(package / "Data");
    const Bytes bytes = TableBytes(2).Int(4).Int(9).Get();
    std::ofstream(package / "Data/Ids", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Written once the table file is in place, and before the engine starts.
    Engine::PackageManifest::WriteFor(package.Path());
    TestSupport::EngineHarness engine;

    Ids table("Data/Ids");
    table.gotoRow(1);
    EXPECT_EQ(table.ids, (std::vector<std::int32_t>{4, 9}));

    Ids missing("Data/Missing");
    // A table absent from the package fails with the same kind of error as one whose bytes are
    // unusable.
    EXPECT_THROW(missing.gotoRow(0), std::runtime_error);
    Platform::AppPaths::SetPackageDir(previous);
}
