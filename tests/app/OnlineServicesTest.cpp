/*
 * Exercises coupons, cloud saves and rankings from the game's side against servers on the local
 * machine. The fixture points the settings at a LocalServices instance, creates a player there and
 * signs in, so each test starts with a known account. Requests are answered only while frames run,
 * because a frame service polls the HTTP client; the tests therefore start an action and then run
 * the loop until its effect shows. SilentPort stands in for a server that hangs.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/model/CloudSaveManager.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/Util.h"
#include "platform/config/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/Preferences.h"
#include "services/CouponManager.h"
#include "services/CouponRedemption.h"
#include "services/RankingModel.h"
#include "services/view/CouponPopup.h"
#include "services/view/CouponResultPopup.h"
#include "services/view/DungeonRanking.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/popup/PopupManager.h"
#include "tests/app/RealTown.h"
#include "tests/support/LogCapture.h"
#include "tests/town/LocalServices.h"

namespace {

// A loopback port that takes connections and never answers them.
class SilentPort {
public:
    SilentPort()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port is left at zero, so the system picks a free one and tests running side by side
        // do not collide. getsockname then tells which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        // Nothing ever calls accept: the system completes connections for a listening socket by
        // itself, so a client gets through, sends its request and waits.
        EXPECT_EQ(::listen(m_socket, 8), 0);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_socket); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_socket;
    int m_port = 0;
};

// The town as the game composes it, with the local services as its game server and cloud, a player they know and the
// desktop game services signed in.
class OnlineServicesTest : public AppTest::RealTown {
protected:
    OnlineServicesTest()
    {
        // The addresses must be in the settings before the sign-in below and before any test sends
        // a request.
        Platform::Settings::Instance().Set("services.game", m_services.BaseUrl());
        Platform::Settings::Instance().Set("services.cloud", m_services.BaseUrl());
        // Without this poll in the loop no answer would reach its callback, and each wait for one
        // would run out.
        Ui().Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        QMModel::Util::SetUUID(m_services.NewPlayer());
        Platform::GameServicesAccount::SetInstance(std::make_unique<Platform::LocalGameServices>(DataDir(), false));
        QMModel::GameServicesLink->Connect();
    }
    // The account's instance is global and would otherwise outlive this test's data folder.
    ~OnlineServicesTest() override { Platform::GameServicesAccount::SetInstance(nullptr); }

    std::optional<std::string> Redeem(const std::string& code)
    {
        // Stays empty if no message came before RunUntil gave up, so a caller can tell silence
        // from an empty text.
        std::optional<std::string> shown;
        EXPECT_TRUE(Model::CouponRedemption::Submit(code, [&](const std::string& text) { shown = text; }));
        Ui().RunUntil([&] { return shown.has_value(); });
        return shown;
    }

    std::filesystem::path SaveFile() const { return DataDir() / QMModel::SaveFiles::SaveFileName; }

    std::vector<std::uint8_t> SavedBytes() const
    {
        // Binary, since the bytes are compared one for one with what was uploaded.
        std::ifstream in(SaveFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TownTests::LocalServices m_services;
    TestSupport::LogCapture log;
};

} // namespace

TEST_F(OnlineServicesTest, ATypedCodePaysAndSavesOnceThenIsNoMoreAndATimedOutOneShowsNothing)
{
    // Coins, which the town does not earn by itself.
    m_services.AddCoupon("SPRING", R"({"coin_add":1500,"buff_auto_touch":120})");
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.Coin.SetValue(0);
    // With the old file gone, its mere existence later proves that a save was written.
    std::filesystem::remove(SaveFile());
    // A preview changes and saves nothing.
    Model::CouponManager preview;
    ASSERT_TRUE(preview.Parse(R"({"coin_add":1500,"result":1})"));
    // Apply(false) only words the reward; the coins and the missing save file checked next show
    // that nothing was granted.
    EXPECT_EQ(preview.Apply(false), "Coins : 1,500");
    EXPECT_EQ(common.Coin.Value(), 0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // The director sends the code upper-cased.
    EXPECT_EQ(Redeem("spring"), "Coins : 1,500\nAuto touch for 2 min");
    EXPECT_EQ(common.Coin.Value(), 1500);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    // The same code again gives the text for an unknown or used one, and the coins stay at 1500
    // instead of reaching 3000.
    EXPECT_EQ(Redeem("SPRING"), Model::TextManager::Instance().Get("CouponNoOrUsed"));
    EXPECT_EQ(common.Coin.Value(), 1500);

    const SilentPort silent;
    // Only the game is pointed elsewhere. The next coupon is valid on the local services, so a
    // missing reward can come only from the missing answer.
    Platform::Settings::Instance().Set("services.game", silent.Url());
    m_services.AddCoupon("AUTUMN", R"({"coin_add":7})");
    bool shown = false;
    ASSERT_TRUE(Model::CouponRedemption::Submit("AUTUMN", [&](const std::string&) { shown = true; }));
    // Runs a fixed 448 frames, as there is no event to wait for: the test is that nothing appears.
    Ui().RunFrames(7 * 64);
    EXPECT_FALSE(shown);
    EXPECT_EQ(common.Coin.Value(), 1500);
}

// The settings' coupon entry as the player meets it: the code typed into its field and sent shows what it paid.
TEST_F(OnlineServicesTest, ACodeTypedIntoTheCouponPopupShowsWhatItPaid)
{
    m_services.AddCoupon("SUMMER", R"({"coin_add":40})");
    Model::CommonStatus::Instance().Coin.SetValue(0);
    View::PopupManager& popups = View::PopupManager::instance();
    // Opened through the popup manager as in the game, so the popup's own set-up takes part in the
    // test.
    Engine::GameObject* entry
        = popups.CreatePopup(PopupEnums::PopupType::CouponInputPopup, PopupEnums::PopupAddType::Overlap);
    ASSERT_NE(entry, nullptr);
    Ui().RunFrames(2);
    auto& coupon = *entry->GetComponent<View::CouponPopup>();
    coupon.CouponNumber->SetText("summer");
    coupon.Submit();
    View::CouponResultPopup* result = nullptr;
    Ui().RunUntil([&] {
        // Until the answer comes another popup is on top and the cast gives null. The text is
        // awaited as well, since the result popup may be there before its reward is filled in.
        result = dynamic_cast<View::CouponResultPopup*>(popups.TopPopup());
        return result != nullptr && result->Rewards->Text() == "Coins : 40";
    });
    // A wait that ran out can leave a null here, which the next line would go through.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Rewards->Text(), "Coins : 40");
    EXPECT_EQ(Model::CommonStatus::Instance().Coin.Value(), 40);
}

TEST_F(OnlineServicesTest, TheSignedInPlayersCloudSaveComesBackInPlaceOfTheLocalOne)
{
    ASSERT_TRUE(QMModel::GameServicesLink->IsSignedIn());
    Model::DataManager* manager = Model::DataManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The cloud keeps the longer game: both ends count the same play time.
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.TotalPlayTimeInSecond.SetValue(100);
    common.Gold.SetValue(12345);
    // The upload runs on over later frames; the log line awaited below marks its end.
    manager->CloudSave(true);
    // Until the game has the services' answer: the client takes one request at a time.
    ASSERT_TRUE(Ui().RunUntil([&] { return log.Contains("Cloud Save Process Result"); }));
    const std::string accessId = QMModel::CloudSaveManager::GetAccessId();
    ASSERT_TRUE(m_services.CloudSave(accessId));
    // The service keeps the save as Base64 text, so it is decoded to compare with the bytes of the
    // local file.
    const std::vector<std::uint8_t> uploaded = Platform::Crypto::Base64Decode(*m_services.CloudSave(accessId));

    // The local save is made to differ from the upload first. Otherwise the final comparison could
    // hold without anything having been loaded.
    common.Gold.SetValue(1);
    ASSERT_TRUE(manager->SaveData(Model::DataManager::SaveVersion));
    ASSERT_NE(SavedBytes(), uploaded);
    // Frames have run since the upload and may have added play time. Back at 100, the local game
    // does not count as the longer one, which would be kept.
    common.TotalPlayTimeInSecond.SetValue(100);
    manager->CloudLoad();
    // The file on disk is what is compared, so the load has to replace the save itself and not
    // just the values in memory.
    ASSERT_TRUE(Ui().RunUntil([&] { return SavedBytes() == uploaded; }));
}

TEST_F(OnlineServicesTest, AfterTheSignInTheTownsBadgeShowsTheRankTheLocalServicesGaveAndHidesWhenCovered)
{
    // The fixture sets the game and cloud addresses only, so the ranking service is added before
    // the rankings start.
    Platform::Settings::Instance().Set("services.ranking", m_services.BaseUrl());
    Model::CommonStatus::DungeonFloor(0)->SetValue(120);
    View::DungeonRanking* badge = View::DungeonRanking::Instance();
    ASSERT_NE(badge, nullptr);
    // Hidden until a rank is known, which lets its appearance serve as the signal that the answer
    // has come.
    EXPECT_FALSE(badge->Owner().ActiveSelf());

    Shell::ShellRankingsLink->StartRankings();
    Ui().RunUntil([&] { return badge->Owner().ActiveSelf(); });
    EXPECT_EQ(badge->Text(), "1");
    EXPECT_EQ(Platform::Preferences::Instance().GetInt("DungeonRanking"), 1);
    // The tower's rank is posted apart from the dungeon's, so the badge being visible does not
    // mean this one is done; it needs its own wait.
    Ui().RunUntil([] { return Model::RankingModel::IsTowerRankingPosted(); });
    EXPECT_EQ(Platform::Preferences::Instance().GetInt("TowerRanking"), 1);

    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
    EXPECT_FALSE(badge->Owner().ActiveSelf());
    // Shown again without a new request: hiding the badge does not lose the rank.
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
    EXPECT_TRUE(badge->Owner().ActiveSelf());
}
