/*
 * Runs the same checks of typed values, deletion and awkward text on an in-memory store and an
 * SQLite one, then tests the SQLite file itself. Save is the commit point: saved values survive
 * reopening, later writes stay invisible to other connections, and a killed writer leaves a
 * matching pair. Damaged files are refused by the constructor but set aside and replaced by Open.
 * One further test swaps the process-wide instance.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using Platform::MemoryPreferences;
using Platform::Preferences;
using Platform::SqlitePreferences;

namespace {

// One kind of store to test: a name that becomes part of the test names, and a factory that opens
// the store. The factory is free to ignore the directory, as the in-memory one does.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<Preferences>(const TestSupport::TempDir&)> open;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it, it would fall back to dumping the struct's bytes.
void PrintTo(const Backend& backend, std::ostream* out)
{
    *out << backend.name;
}

class PreferencesBackends : public ::testing::TestWithParam<Backend> {
protected:
    // Must stay declared before the store: members are built in order and destroyed in reverse, so
    // the directory exists before the store opens and outlasts it.
    TestSupport::TempDir dir;
    std::unique_ptr<Preferences> prefs = GetParam().open(dir);
};

} // namespace

TEST_P(PreferencesBackends, TypedValuesWithDefaultsForAbsentOrMistypedKeys)
{
    prefs->SetInt("BGM", 1);
    prefs->SetFloat("volume", 0.25f);
    prefs->SetString("uuid", "p-17");
    prefs->SetString("empty", "");

    EXPECT_TRUE(prefs->HasKey("BGM"));
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_FALSE(prefs->HasKey("StoryShown"));
    EXPECT_EQ(prefs->GetInt("BGM"), 1);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs->GetString("uuid"), "p-17");
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(prefs->GetString("empty", "x"), "");

    EXPECT_EQ(prefs->GetInt("StoryShown", 7), 7);
    // A key holding another type reads as if it were absent. Even numbers are not converted: BGM
    // holds the int 1, yet GetFloat returns its default of 2.0.
    EXPECT_EQ(prefs->GetInt("uuid", -1), -1);
    EXPECT_EQ(prefs->GetInt("volume", -1), -1);
    EXPECT_EQ(prefs->GetFloat("BGM", 2.0f), 2.0f);
    EXPECT_EQ(prefs->GetString("BGM", "none"), "none");

    // Writing a key with a new type replaces the old value, so the int can no longer be read.
    prefs->SetString("BGM", "text now");
    EXPECT_EQ(prefs->GetInt("BGM", -1), -1);
    EXPECT_EQ(prefs->GetString("BGM"), "text now");
}

TEST_P(PreferencesBackends, DeleteOneAndDeleteAll)
{
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->DeleteKey("a");
    prefs->DeleteKey("never there");
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_TRUE(prefs->HasKey("b"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("b"));
}

TEST_P(PreferencesBackends, KeysAndTextsAreDataNotCommands)
{
    // Pasted into an SQL statement, this key would close the quoted text and drop a table.
    const std::string key = "k'); DROP TABLE prefs; --";
    // The length 20 counts the NUL in the middle, where the string would otherwise end. A
    // three-byte UTF-8 character follows.
    const std::string text = std::string("quote ' nul \0 inside", 20) + " \xED\x95\x9C";
    prefs->SetString(key, text);
    prefs->SetInt("other", 3);
    EXPECT_EQ(prefs->GetString(key), text);
    EXPECT_EQ(prefs->GetInt("other"), 3);
}

INSTANTIATE_TEST_SUITE_P(All, PreferencesBackends,
    ::testing::Values(
        Backend{"Memory", [](const TestSupport::TempDir&) { return std::make_unique<MemoryPreferences>(); }},
        Backend{"Sqlite",
            [](const TestSupport::TempDir& dir) { return std::make_unique<SqlitePreferences>(dir / "prefs.db"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferences, SavedValuesSurviveReopen)
{
    TestSupport::TempDir dir;
    {
        SqlitePreferences prefs(dir / "prefs.db");
        prefs.SetString("SaveData", "image");
        prefs.SetInt("BGM", 0);
        prefs.SetFloat("f", -1.5f);
        prefs.Save();
    }
    SqlitePreferences prefs(dir / "prefs.db");
    EXPECT_EQ(prefs.GetString("SaveData"), "image");
    // The default differs from the stored 0, so a lost zero would show up as 5.
    EXPECT_EQ(prefs.GetInt("BGM", 5), 0);
    EXPECT_EQ(prefs.GetFloat("f"), -1.5f);
}

TEST(SqlitePreferences, WritesAfterTheLastSaveAreAllOrNothing)
{
    TestSupport::TempDir dir;
    SqlitePreferences first(dir / "prefs.db");
    first.SetString("SaveData", "old image");
    first.SetString("SaveDataChecksum", "old sum");
    first.Save();
    // Only one of the two keys is changed and Save is not called, so the reader must still find
    // both old values, while the writer sees its own new text.
    first.SetString("SaveData", "new image");

    // A second connection sees only what was committed, as a restart after a crash would.
    SqlitePreferences reader(dir / "prefs.db");
    EXPECT_EQ(reader.GetString("SaveData"), "old image");
    EXPECT_EQ(reader.GetString("SaveDataChecksum"), "old sum");
    EXPECT_EQ(first.GetString("SaveData"), "new image");
}

TEST(SqlitePreferences, KilledWriterNeverLosesACommittedPair)
{
    TestSupport::TempDir dir;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        SqlitePreferences prefs(dir / "prefs.db");
        for (int i = 1; i < 1000000; ++i) {
            prefs.SetString("SaveData", "image " + std::to_string(i));
            prefs.SetInt("SaveDataChecksum", i);
            prefs.Save();
            // The number is sent only after Save has returned, so whatever the parent reads has
            // already been committed.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) {
                _exit(1);
            }
        }
        // Leaves without running destructors or exit handlers, so the child does not tear down the
        // temporary directory object and test state it inherited from the parent.
        _exit(0);
    }
    // The parent must close its copy of the writing end, or the read below would never see the end
    // of the pipe if the child stopped early.
    close(pipeEnds[1]);
    int committed = 0;
    // Blocks until round 25 is reported. If the child ends sooner the read comes up short, and the
    // assertion on the count fails.
    while (committed < 25 && read(pipeEnds[0], &committed, sizeof committed) == sizeof committed) { }
    // SIGKILL cannot be caught, so the child gets no chance to finish or roll back the round it is
    // in.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_EQ(committed, 25);

    SqlitePreferences prefs(dir / "prefs.db");
    const int last = prefs.GetInt("SaveDataChecksum");
    // The child may have saved more rounds between its report and the kill, so the last may be
    // above 25. What matters is that the pair matches: checksum 31 would require "image 31".
    EXPECT_GE(last, committed);
    EXPECT_EQ(prefs.GetString("SaveData"), "image " + std::to_string(last));
}

TEST(SqlitePreferences, AFileThatIsNotADatabaseIsAnError)
{
    TestSupport::TempDir dir;
    std::FILE* file = std::fopen((dir / "prefs.db").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("this is not a database file at all, just some text that is long enough", file);
    std::fclose(file);
    EXPECT_THROW(SqlitePreferences(dir / "prefs.db"), Platform::PreferencesError);
}

TEST(Preferences, ProcessWideInstanceCanBeReplaced)
{
    auto installed = std::make_unique<MemoryPreferences>();
    installed->SetInt("Installed", 1);
    // Ownership passes to the process-wide slot here; the test reaches the store only through
    // Instance from now on.
    Preferences::SetInstance(std::move(installed));
    EXPECT_EQ(Preferences::Instance().GetInt("Installed"), 1);
    Preferences::Instance().SetInt("Written", 2);

    // Removing it leaves an empty store, not the removed one's keys.
    Preferences::SetInstance(nullptr);
    EXPECT_FALSE(Preferences::Instance().HasKey("Installed"));
    EXPECT_FALSE(Preferences::Instance().HasKey("Written"));
}

// A file that is not a database, or one with a damaged page, is kept aside; a fresh database takes its place and
// stores again, and the loss is logged.
TEST(SqlitePreferences, OpenKeepsADamagedFileAsideAndStoresInAFreshOne)
{
    struct Case {
        const char* damage;
        std::function<void(const std::filesystem::path&)> apply;
    };
    const auto overwrite = [](const std::filesystem::path& file, long at, const std::string& bytes) {
        // At offset 0 the file is truncated and holds only the new bytes; at any other offset it
        // is opened for update, so the bytes around the patch survive.
        std::FILE* out = std::fopen(file.c_str(), at == 0 ? "wb" : "r+b");
        ASSERT_NE(out, nullptr);
        std::fseek(out, at, SEEK_SET);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    };
    // The second case overwrites 64 bytes from offset 4104, which is 8 bytes into the second page
    // when pages are 4096 bytes. The file's header stays intact, so the damage lies deeper than in
    // the first case.
    const std::vector<Case> cases = {
        {"not a database",
            [&](const std::filesystem::path& file) {
                overwrite(file, 0, "this is not a database file at all, just some text that is long enough");
            }},
        {"a damaged page", [&](const std::filesystem::path& file) { overwrite(file, 4096 + 8, std::string(64, '\xff')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TestSupport::TempDir dir;
        const std::filesystem::path file = dir / "prefs.db";
        {
            SqlitePreferences prefs(file);
            // The values alone come to 100 * 100 = 10000 bytes, enough for the file to reach past
            // the offset that gets overwritten.
            for (int i = 0; i < 100; ++i) {
                prefs.SetString("key " + std::to_string(i), std::string(100, 'v'));
            }
            prefs.Save();
        }
        c.apply(file);
        std::vector<char> broken;
        {
            std::FILE* in = std::fopen(file.c_str(), "rb");
            ASSERT_NE(in, nullptr);
            // The character has to be an int: the damaged page is full of 0xFF bytes, which a
            // signed char could not tell from EOF.
            for (int ch; (ch = std::fgetc(in)) != EOF;) {
                broken.push_back(static_cast<char>(ch));
            }
            std::fclose(in);
        }
        // The constructor only reports the damage and leaves the file in place, so Open below
        // still meets the same broken file.
        EXPECT_THROW(SqlitePreferences{file}, Platform::PreferencesDamaged);

        TestSupport::LogCapture log;
        {
            auto prefs = SqlitePreferences::Open(file);
            // This key was saved before the damage, so its absence shows that the store really
            // began empty.
            EXPECT_FALSE(prefs->HasKey("key 1"));
            prefs->SetInt("BGM", 1);
            prefs->Save();
        }
        EXPECT_TRUE(log.Contains("the file is kept as prefs.db.damaged.1 and the preferences start anew"));
        // Reopening with the constructor, which throws on a damaged file, also shows that the new
        // file is a working database.
        EXPECT_EQ(SqlitePreferences(file).GetInt("BGM"), 1);
        EXPECT_EQ(std::filesystem::file_size(dir / "prefs.db.damaged.1"), broken.size());
    }
}
