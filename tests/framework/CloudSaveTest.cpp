/*
 * Runs cloud saving and loading from end to end against a services server started inside the test,
 * with fakes for the player's record, the common request members and the sign-in. Running starts
 * the game and writes a first local save; a test then calls CloudSave or CloudLoad and runs frames
 * until the expected toast or question appears. The uploaded copy is checked in the server's
 * database, the local one in the save file.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/ServicesServer.h"
#include "framework/link/ICommonRequestLink.h"
#include "framework/model/CloudSaveManager.h"
#include "platform/config/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/http/HttpClient.h"
#include "tests/framework/SaveFixture.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakePlayerRecord.h"

using QMModel::CloudSaveManager;
using namespace SaveTest;

namespace {

const std::string SaveFile = "qmfwsvf.dat";

// The game's common request members; a test can take them away, and then no request can be built.
class FakeCommonRequest final : public QMModel::ICommonRequestLink {
public:
    bool available = true;
    // The player the services know, who owns the saves it uploads.
    std::string uuid;

    std::string AppName() const override { return "zadaradeve"; }
    void WriteCommonBody(QMModel::JsonWriter& json) const override
    {
        if (!available) {
            throw std::logic_error("No common request body");
        }
        json.WritePropertyName("app");
        json.WriteValue("zadaradeve");
        json.WritePropertyName("os");
        json.WriteValue("and");
        json.WritePropertyName("AppVersion");
        json.WriteValue("1");
        json.WritePropertyName("uuid");
        json.WriteValue(uuid);
    }

private:
    // Declared after the fields above, so the fake is installed once they are built and taken out
    // before they are destroyed.
    QMModel::LinkUse<QMModel::ICommonRequestLink, QMModel::NullCommonRequestLink> m_use{
        QMModel::CommonRequestLink, *this};
};

// A signed-in player of the cloud client, talking to local services that the test starts.
class CloudSaveTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the server can already give its address and
    // the player exists. Play time and level are the values that the upload test finds in the
    // stored save.
    CloudSaveTest()
    {
        record.playTime = 100;
        record.maxLevel = 3;
        common.uuid = m_player;
        Platform::Settings::Instance().Set("services.cloud", m_services.BaseUrl());
    }

    // Starts the game and leaves it with a local save holding the given value. The HTTP client is
    // polled in each frame, which lets the loop in RunUntil bring in the replies.
    TestDataManager& Running(std::int32_t value)
    {
        TestDataManager& manager = phone.Start();
        phone.Engine().Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        manager.SuccessfullyLoaded();
        manager.records.Set(value);
        EXPECT_TRUE(manager.SaveData(CurrentVersion));
        return manager;
    }

    // The clock stands still while a request is in flight.
    template <typename Done> void RunUntil(Done done) { ASSERT_TRUE(phone.Engine().RunUntil(done)); }

    // Searches all toasts shown so far and clears none, so waiting for a key that an earlier step
    // has already shown returns at once.
    bool Toasted(const std::string& key) const
    {
        return std::find(phone.popups.toasts.begin(), phone.popups.toasts.end(), key) != phone.popups.toasts.end();
    }

    // Empty both when the save file cannot be read back and when it holds no value.
    std::optional<std::int32_t> SavedValue()
    {
        const auto held = phone.FileHolds(SaveFile);
        return held ? held->value : std::nullopt;
    }

    // The order of these members matters: the server needs the directory, the player needs the
    // server, and the phone comes last so that it is destroyed before everything it talks to.
    TestSupport::FakePlayerRecord record;
    FakeCommonRequest common;
    TestSupport::FakeGameServices gameServices;
    TestSupport::TempDir m_dir;
    Devserver::ServicesServer m_services{m_dir.Path() / "services.db", 0};
    // The game's player on the services, who owns the cloud saves it uploads.
    const std::string m_player = m_services.Database().NewPlayer("", "KR", 0);
    Phone phone;
};

} // namespace

TEST_F(CloudSaveTest, AnUploadedSaveComesBackAndReplacesTheLocalOne)
{
    TestDataManager& manager = Running(5);
    manager.CloudSave(true);
    EXPECT_TRUE(Toasted("CloudSaveStart"));
    RunUntil([&] { return Toasted("CloudSaveCompleted"); });

    const std::string accessId = CloudSaveManager::GetAccessId();
    ASSERT_EQ(accessId.size(), 40u);
    const auto stored = m_services.Database().FindSave(accessId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayTime, 100);
    EXPECT_EQ(stored->MaxLevel, 3);
    // The service keeps the save image as Base64 text, so it is decoded before Read opens it.
    EXPECT_EQ(Read(Platform::Crypto::Base64Decode(stored->Bytes))->value, 5);

    // A shorter game on this device is refused by the service unless forced.
    record.playTime = 50;
    manager.CloudSave(false);
    RunUntil([&] { return Toasted("CloudSaveIsNotElder"); });

    // The local save moves on to 9, so the 5 found after loading can only come from the cloud
    // copy.
    manager.records.Set(9);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    manager.CloudLoad();
    EXPECT_TRUE(Toasted("CloudLoading"));
    RunUntil([&] { return !phone.popups.questions.empty(); });
    EXPECT_EQ(phone.popups.questions, std::vector<std::string>{"CloudLoadCompleted"});
    EXPECT_EQ(SavedValue(), 5);
    // The access id is the key to a player's stored save, so it must not end up in the log.
    EXPECT_FALSE(phone.log.Contains(accessId));
}

TEST_F(CloudSaveTest, ACorruptDownloadIsRefusedAndTheOldSaveKept)
{
    TestDataManager& manager = Running(7);
    // The image opens, but its last record refuses it after the first two have read their value.
    Records records;
    records.Set(77);
    records.extra.localVersion = 1;
    const std::string corrupt
        = Platform::Crypto::Base64Encode(QMModel::SaveImage::Build(records.Page(CurrentVersion), TestKey()));
    // Written straight into the database, because the game itself would not upload such a save.
    m_services.Database().PutSave(CloudSaveManager::GetAccessId(), {500, 1, "1", corrupt});

    manager.CloudLoad();
    RunUntil([&] { return Toasted("CloudCanNotLoad"); });
    EXPECT_TRUE(phone.popups.questions.empty());
    EXPECT_EQ(SavedValue(), 7);
    // The first records had already taken 77 when the last one refused, so the load has to put
    // their old value back in memory too.
    EXPECT_EQ(manager.records.Value(), 7);
    EXPECT_FALSE(manager.IsApplyingCloudLoad());
    // A refused load must not leave saving blocked.
    manager.records.Set(8);
    EXPECT_TRUE(manager.SaveData(CurrentVersion));
    EXPECT_EQ(SavedValue(), 8);
}

TEST_F(CloudSaveTest, AnUploadThatCannotBeBuiltFailsAndDoesNotBlockTheNextOne)
{
    TestDataManager& manager = Running(4);
    common.available = false;
    manager.CloudSave(true);
    // The failure is reported within the call, so no frames are run before this check.
    EXPECT_EQ(phone.popups.toasts, std::vector<std::string>{"CloudSaveFailed"});

    common.available = true;
    manager.CloudSave(true);
    RunUntil([&] { return Toasted("CloudSaveCompleted"); });
}

TEST_F(CloudSaveTest, ThePeriodicUploadWaitsForTheEndOfTheTutorialThenRunsEveryHalfHour)
{
    Running(6);
    // A minute a frame: the half hour passes, but the tutorial runs on.
    phone.Engine().RunFrames(40, 60.0);
    // 40 frames of 60 s are 2400 s, well past the 1800 s of the half hour.
    EXPECT_TRUE(phone.popups.toasts.empty());
    EXPECT_FALSE(m_services.Database().FindSave(CloudSaveManager::GetAccessId()));

    // Nothing calls CloudSave here: the toast below can only come from the periodic upload.
    record.tutorialFinished = true;
    phone.Engine().RunFrames(40, 60.0);
    RunUntil([&] { return Toasted("CloudSaveCompleted"); });
    const auto stored = m_services.Database().FindSave(CloudSaveManager::GetAccessId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(Read(Platform::Crypto::Base64Decode(stored->Bytes))->value, 6);
}

TEST_F(CloudSaveTest, WithoutTheGameServicesSignInNothingIsAskedAndNoAccessIdExists)
{
    TestDataManager& manager = Running(4);
    // Signed out only after the start, so the state is asked for at each call and not remembered
    // from the start.
    gameServices.signedIn = false;
    EXPECT_EQ(CloudSaveManager::GetAccessId(), "");
    manager.CloudSave(true);
    manager.CloudLoad();
    EXPECT_TRUE(phone.popups.toasts.empty());
    EXPECT_FALSE(manager.IsApplyingCloudLoad());
}
