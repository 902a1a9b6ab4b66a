#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/SaveFixture.h"

using namespace SaveTest;
using QMModel::SaveFiles;

namespace {

// Lets the first `steps` write, sync, rename and delete steps through, then fails as a power cut would: files
// written since their last sync lose their second half, and every later step fails too.
class CrashingFileSystem final : public Platform::FileSystem {
public:
    CrashingFileSystem(const std::filesystem::path& folder, int steps)
        : m_real(folder)
        , m_left(steps)
    {
    }

    bool Crashed() const { return m_crashed; }

    bool Exists(const std::string& name) const override { return m_real.Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_real.Read(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        step();
        m_real.Write(name, bytes);
        m_unsynced.insert(name);
    }
    void Sync(const std::string& name) override
    {
        step();
        m_real.Sync(name);
        m_unsynced.erase(name);
    }
    void SyncFolder() override
    {
        step();
        m_real.SyncFolder();
    }
    void Delete(const std::string& name) override
    {
        step();
        m_real.Delete(name);
        m_unsynced.erase(name);
    }
    void Rename(const std::string& from, const std::string& to) override
    {
        step();
        m_real.Rename(from, to);
        m_unsynced.erase(to);
        if (m_unsynced.erase(from) > 0) {
            m_unsynced.insert(to);
        }
    }

private:
    void step()
    {
        if (m_crashed) {
            throw Platform::FileError("The device is off");
        }
        if (m_left-- == 0) {
            m_crashed = true;
            for (const std::string& name : m_unsynced) {
                std::vector<std::uint8_t> bytes = m_real.Read(name);
                bytes.resize(bytes.size() / 2);
                m_real.Write(name, bytes);
            }
            throw Platform::FileError("Power cut");
        }
    }

    Platform::LocalFileSystem m_real;
    int m_left;
    bool m_crashed = false;
    std::set<std::string> m_unsynced;
};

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

// The earlier run saved 100 to the save file and the preferences.
void savedEarlier(Phone& phone)
{
    TestDataManager& manager = phone.Start();
    manager.SuccessfullyLoaded();
    manager.records.Set(100);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    phone.Engine().RunFrames(1);
    phone.Kill();
}

} // namespace

// After a crash at every single file step of each operation that writes files, a fresh start loads the state
// from before or after the operation: never a mix of two, never nothing.
TEST(DataManagerCrash, EveryStoppingPointLeavesTheStateBeforeOrAfter)
{
    const std::vector<Operation> operations = {
        {"local save", savedEarlier,
            [](Phone& p, std::unique_ptr<Platform::FileSystem> files) {
                auto* crashing = static_cast<CrashingFileSystem*>(files.get());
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
                p.Files().Write(SaveFiles::SaveFileName, Image(100));
                p.Files().Write(SaveFiles::getBackupSaveFileName(), Image(90));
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
                auto files = std::make_unique<CrashingFileSystem>(phone.dir.Path(), steps);
                const CrashingFileSystem& crashing = *files;
                operation.run(phone, std::move(files));
                completed = !crashing.Crashed();
                phone.Kill();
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
