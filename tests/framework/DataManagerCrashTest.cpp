#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "tests/framework/SaveFixture.h"
#include "tests/support/PowerCutFileSystem.h"

using namespace SaveTest;
using QMModel::SaveFiles;

namespace {

struct Operation {
    const char* name;
    // Leaves the files and preferences as completed earlier runs did.
    std::function<void(Phone&)> prepare;
    // Starts a manager on the crashing files (its start-up may be the operation) and does the operation.
    std::function<void(Phone&, std::unique_ptr<Platform::FileSystem>)> run;
    // The states a later start may find, and the one it finds once the operation went through.
    std::set<std::int32_t> acceptable;
    std::int32_t completed;
    // False where the state before lived in the preferences alone.
    bool survivesLostPrefs = true;
    // A file that must stay loadable with one of these states, as the next source when the save file fails later.
    std::string keptFile = {};
    std::set<std::int32_t> keptStates = {};
};

// The earlier run saved 90 and then 100: the save file and the preferences hold 100, the replaced file 90, each
// file with its side file.
void savedEarlier(Phone& phone)
{
    TestDataManager& manager = phone.Start();
    manager.SuccessfullyLoaded();
    for (const std::int32_t value : {90, 100}) {
        manager.records.Set(value);
        ASSERT_TRUE(manager.SaveData(CurrentVersion));
    }
    phone.Engine().RunFrames(1);
    phone.Kill();
}

void withSideFile(Phone& phone, const std::string& name, const Bytes& image)
{
    phone.Files().Write(name, image);
    phone.Files().Write(SaveFiles::DigestFileName(name), Platform::Crypto::AsBytes(SaveFiles::Digest(image)));
}

// Once an operation went through, every side file left on the disk matches its file.
void expectSideFilesMatch(Phone& phone)
{
    for (const std::string& name : {SaveFiles::SaveFileName, SaveFiles::JournalFileName,
             SaveFiles::getBackupSaveFileName(), SaveFiles::ReplacedFileName}) {
        if (phone.Files().Exists(SaveFiles::DigestFileName(name))) {
            EXPECT_TRUE(phone.FileHolds(name)) << name << " does not match its side file";
        }
    }
}

} // namespace

// After a crash at every single file step of each operation that writes files, side files included, a fresh start
// loads the state from before or after the operation: never a mix of two, never nothing, never an older one.
TEST(DataManagerCrash, EveryStoppingPointLeavesTheStateBeforeOrAfter)
{
    const std::vector<Operation> operations = {
        {"local save", savedEarlier,
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) {
                auto* crashing = static_cast<TestSupport::PowerCutFileSystem*>(files.get());
                TestDataManager& manager = p.Start(std::move(files));
                manager.SuccessfullyLoaded();
                manager.records.Set(200);
                const bool saved = manager.SaveData(CurrentVersion);
                EXPECT_EQ(saved, !crashing->Crashed()) << "the result tells a failed save";
            },
            {100, 200}, 200},
        {"first local save", [](Phone& p) { p.PutInPrefs(Image(100)); },
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) {
                TestDataManager& manager = p.Start(std::move(files));
                manager.SuccessfullyLoaded();
                manager.records.Set(200);
                manager.SaveData(CurrentVersion);
            },
            {100, 200}, 200, false},
        {"cloud load", savedEarlier,
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) {
                p.Start(std::move(files)).LoadResult(QMModel::CloudSaveResult::LoadSuccess, Image(300));
            },
            {100, 300}, 300},
        {"start-up from the journal",
            [](Phone& p) {
                p.Files().Write(SaveFiles::SaveFileName, Bytes(5000, 7));
                p.Files().Write(SaveFiles::JournalFileName, Image(100));
            },
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) { p.Start(std::move(files)); }, {100}, 100},
        {"start-up from the save file",
            [](Phone& p) {
                withSideFile(p, SaveFiles::SaveFileName, Image(100));
                withSideFile(p, SaveFiles::getBackupSaveFileName(), Image(90));
            },
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) { p.Start(std::move(files)); }, {100}, 100, true,
            SaveFiles::getBackupSaveFileName(), {90, 100}},
    };
    for (const Operation& operation : operations) {
        for (const bool prefsLost : {false, true}) {
            if (prefsLost && !operation.survivesLostPrefs) {
                continue;
            }
            bool completed = false;
            for (int steps = 0; !completed; ++steps) {
                ASSERT_LT(steps, 20) << operation.name << " never completes";
                SCOPED_TRACE(std::string(operation.name) + " stopped after " + std::to_string(steps) + " steps"
                    + (prefsLost ? ", preferences lost" : ""));
                Phone phone;
                operation.prepare(phone);
                auto files = std::make_unique<TestSupport::PowerCutFileSystem>(phone.dir.Path(), steps);
                const TestSupport::PowerCutFileSystem& crashing = *files;
                operation.run(phone, std::move(files));
                completed = !crashing.Crashed();
                phone.Kill();
                if (completed) {
                    expectSideFilesMatch(phone);
                }
                if (!operation.keptFile.empty()) {
                    const auto kept = phone.FileHolds(operation.keptFile);
                    ASSERT_TRUE(kept && kept->value) << operation.keptFile << " does not load";
                    EXPECT_TRUE(operation.keptStates.contains(*kept->value));
                }
                if (prefsLost) {
                    phone.ClearPrefs();
                }

                TestDataManager& after = phone.Start();
                ASSERT_EQ(after.firstPlays, 0) << "nothing loaded";
                const std::optional<std::int32_t> state = after.records.Value();
                ASSERT_TRUE(state) << "a mix of two states";
                EXPECT_TRUE(operation.acceptable.contains(*state)) << *state;
                if (completed && prefsLost) {
                    EXPECT_EQ(*state, operation.completed);
                }
            }
        }
    }
}
