#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "tests/framework/SaveFixture.h"

using namespace SaveTest;

namespace {

// The disk's syncs take long and this test is about threads, not power cuts.
class UnsyncedFiles final : public Platform::FileSystem {
public:
    explicit UnsyncedFiles(const std::filesystem::path& folder)
        : m_real(folder)
    {
    }
    bool Exists(const std::string& name) const override { return m_real.Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_real.Read(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override { m_real.Write(name, bytes); }
    void Sync(const std::string&) override { }
    void SyncFolder() override { }
    void Delete(const std::string& name) override { m_real.Delete(name); }
    void Rename(const std::string& from, const std::string& to) override { m_real.Rename(from, to); }

private:
    Platform::LocalFileSystem m_real;
};

} // namespace

// The task thread saves over and over while the main thread changes the records, pauses and resumes, runs the late
// step that stores the pending image and reads the saved data: the stored pair always belongs to one image, and
// every image written or stored loads.
TEST(DataManagerConcurrency, SavesOnTheTaskThreadAndTheMainThreadKeepEveryCopyWhole)
{
    Phone phone;
    TestDataManager& manager = phone.Start(std::make_unique<UnsyncedFiles>(phone.dir.Path()));
    manager.SuccessfullyLoaded();
    std::atomic<bool> done{false};
    // Joined on every way out of the test.
    std::jthread task([&] {
        for (int save = 0; save < 30; ++save) {
            manager.SaveData();
            // Lets the main thread have the save lock now and then, as the game's 10 s interval does.
            std::this_thread::yield();
        }
        done = true;
    });

    for (int frame = 1; frame <= 30 || !done; ++frame) {
        manager.records.primary.value = frame;
        if (frame % 7 == 0) {
            phone.Engine().Loop().NotifyPause(true);
        } else if (frame % 7 == 1) {
            phone.Engine().Loop().NotifyPause(false);
        }
        phone.Engine().RunFrames(1);
        if (phone.prefs->HasKey("SaveData")) {
            const std::string stored = phone.prefs->GetString("SaveData");
            ASSERT_EQ(phone.prefs->GetString("SaveDataChecksum"), QMModel::Util::MD5(stored));
            ASSERT_TRUE(Read(Platform::Crypto::Base64Decode(stored)));
        }
        // None only before the first save.
        if (const auto saved = manager.GetSavedData()) {
            ASSERT_TRUE(Read(*saved));
        }
    }
    task.join();
    phone.Engine().RunFrames(1);

    ASSERT_TRUE(phone.FileHolds(QMModel::SaveFiles::SaveFileName));
    ASSERT_TRUE(phone.PrefsImage());
    EXPECT_FALSE(phone.Files().Exists(QMModel::SaveFiles::JournalFileName));
}
