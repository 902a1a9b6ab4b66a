/*
 * Exercises a file system rooted at a temporary directory: plain operations, a replace that keeps
 * a backup, writes cut short, and files set aside. Each test makes its own directory, so nothing
 * passes from one to the next. The crash test works on one directory through two objects: one that
 * stops after a given number of steps runs the operation, while an ordinary one prepares the files
 * and inspects what is left.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "platform/files/LocalFileSystem.h"
#include "tests/support/PowerCutFileSystem.h"
#include "tests/support/TempDir.h"

using Platform::Crypto;
using Platform::FileError;
using Platform::FileSystem;
using Platform::LocalFileSystem;

namespace {

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(LocalFileSystem, WriteReadCopyRenameDelete)
{
    TestSupport::TempDir dir;
    LocalFileSystem files(dir.Path() / "data");
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_THROW(files.Read("a"), FileError);

    files.Write("a", Crypto::AsBytes("first"));
    // The second text is shorter than the first, so an overwrite that failed to truncate would
    // leave "2ndst" and be noticed.
    files.Write("a", Crypto::AsBytes("2nd"));
    files.Sync("a");
    EXPECT_TRUE(files.Exists("a"));
    EXPECT_EQ(text(files.Read("a")), "2nd");

    files.Write("empty", {});
    EXPECT_TRUE(files.Read("empty").empty());

    files.Copy("a", "b");
    files.Rename("b", "c");
    EXPECT_FALSE(files.Exists("b"));
    EXPECT_EQ(text(files.Read("c")), "2nd");

    files.Delete("c");
    // Deleting a file that is already gone must pass quietly, whereas renaming one throws.
    files.Delete("c");
    EXPECT_FALSE(files.Exists("c"));
    EXPECT_THROW(files.Rename("c", "d"), FileError);
}

TEST(LocalFileSystem, ReplaceKeepsThePreviousFileAsBackup)
{
    TestSupport::TempDir dir;
    LocalFileSystem files(dir.Path());
    files.Write("save.journal", Crypto::AsBytes("new"));
    files.Write("save", Crypto::AsBytes("old"));

    files.Replace("save.journal", "save", "save_bak");

    EXPECT_EQ(text(files.Read("save")), "new");
    EXPECT_EQ(text(files.Read("save_bak")), "old");
    EXPECT_FALSE(files.Exists("save.journal"));

    files.Write("lonely.journal", Crypto::AsBytes("j"));
    // With no target to back up the replace must fail, and the journal has to stay, since it is
    // then the only copy of the new content.
    EXPECT_THROW(files.Replace("lonely.journal", "missing", "missing_bak"), FileError);
    EXPECT_TRUE(files.Exists("lonely.journal"));
}

// Every stopping point of a durable write or a replace leaves the target whole: old or new content, never gone.
TEST(LocalFileSystem, CrashAtAnyStepLeavesOldOrNewContent)
{
    struct Case {
        const char* operation;
        std::function<void(FileSystem&)> run;
    };
    const std::vector<Case> cases = {
        {"WriteDurably", [](FileSystem& fs) { fs.WriteDurably("save", Crypto::AsBytes("new")); }},
        {"Replace", [](FileSystem& fs) { fs.Replace("save.journal", "save", "save_bak"); }},
    };
    for (const auto& c : cases) {
        // Each round allows one step more on a fresh directory. There is no upper limit: the loop
        // ends at the first count that lets the operation finish, so every earlier stopping point
        // has been tried by then.
        for (int steps = 0;; ++steps) {
            TestSupport::TempDir dir;
            LocalFileSystem real(dir.Path());
            real.Write("save", Crypto::AsBytes("old"));
            real.Write("save.journal", Crypto::AsBytes("new"));
            TestSupport::PowerCutFileSystem crashing(dir.Path(), steps);
            bool finished = true;
            try {
                c.run(crashing);
            } catch (const FileError&) {
                finished = false;
            }
            SCOPED_TRACE(std::string(c.operation) + " stopped after " + std::to_string(steps) + " steps");
            // This must be fatal, because reading a missing file throws and the read below stands
            // outside the try block.
            ASSERT_TRUE(real.Exists("save"));
            const std::string content = text(real.Read("save"));
            EXPECT_TRUE(content == "old" || content == "new") << content;
            if (finished) {
                // Once the operation has returned normally the old content is no longer
                // acceptable. A leftover temporary file is tolerated only after a stop.
                EXPECT_EQ(content, "new");
                EXPECT_FALSE(real.Exists("save.tmp"));
                break;
            }
        }
    }
}

// A file kept aside takes the first free number, with its companions under the same number, and never replaces
// one kept before, its companions' names included.
TEST(LocalFileSystem, KeepAsideTakesTheFirstFreeNumberAndOverwritesNothing)
{
    TestSupport::TempDir dir;
    LocalFileSystem files(dir.Path());
    const std::vector<std::string> suffixes = {"-wal", "-shm"};
    files.Write("prefs.db.damaged.1", Crypto::AsBytes("kept 1"));
    // Only a companion holds number 2, yet the number counts as taken; a file kept there would
    // seem to belong with this older -wal.
    files.Write("prefs.db.damaged.2-wal", Crypto::AsBytes("kept 2 wal"));

    files.Write("prefs.db", Crypto::AsBytes("broken"));
    files.Write("prefs.db-wal", Crypto::AsBytes("broken wal"));
    // Numbers 1 and 2 are taken, so 3 is used. There is no -shm file, and a missing companion is
    // simply passed over.
    EXPECT_EQ(files.KeepAside("prefs.db", suffixes), "prefs.db.damaged.3");
    files.Write("prefs.db", Crypto::AsBytes("broken again"));
    EXPECT_EQ(files.KeepAside("prefs.db", suffixes), "prefs.db.damaged.4");

    EXPECT_EQ(text(files.Read("prefs.db.damaged.1")), "kept 1");
    EXPECT_EQ(text(files.Read("prefs.db.damaged.2-wal")), "kept 2 wal");
    EXPECT_EQ(text(files.Read("prefs.db.damaged.3")), "broken");
    EXPECT_EQ(text(files.Read("prefs.db.damaged.3-wal")), "broken wal");
    EXPECT_FALSE(files.Exists("prefs.db.damaged.3-shm"));
    EXPECT_EQ(text(files.Read("prefs.db.damaged.4")), "broken again");
    EXPECT_FALSE(files.Exists("prefs.db.damaged.4-wal"));
    EXPECT_FALSE(files.Exists("prefs.db"));
    EXPECT_FALSE(files.Exists("prefs.db-wal"));
    EXPECT_THROW(files.KeepAside("never there"), FileError);
}
