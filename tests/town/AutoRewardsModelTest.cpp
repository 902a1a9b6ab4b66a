#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "data/CommonStatus.h"
#include "devserver/ServicesServer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "framework/model/IDataManagerBase.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/NTPClient.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "shell/Director.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/town/TownFixture.h"
#include "tests/town/TownLinkFakes.h"
#include "town/AutoRewardsModel.h"
#include "town/link/ShellTownLink.h"

using Json = nlohmann::json;
using Model::AutoRewardsModel;
using Model::CommonStatus;

namespace {

constexpr std::int64_t Minute = AutoRewardsModel::TicksPerMinute;

class ReadyDataManager final : public QMModel::IDataManagerBase {
public:
    bool isInitialized() override { return true; }
    void ResetGame() override { }
    std::int32_t Version() override { return 3; }
    void InitDataAsFirstPlay() override { }
    void DestroyDataManager() override { Owner().Destroy(); }
};

// A town after the tutorial, its stored preferences in memory, the local services (and their time server)
// started by the test, and the director's clock driving the rewards.
class AutoRewardsTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        auto device = std::make_unique<TestSupport::FakeDevice>();
        // The director's own network-time query stays off; each test loads network time when it means to.
        device->reachesInternet = false;
        Platform::Device::SetInstance(std::move(device));
        engine->Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        Platform::Settings::Instance().Set("services.game", m_front.Url(""));
        CommonStatus& common = CommonStatus::Instance();
        common.SetTutorialState(CommonStatus::TutorialFinishedState);
        // A new town keeps these, so an earlier test's time away would carry over.
        common.LastTimeStamp.SetValue(0);
        common.OfflineSpendTime.SetValue(0);
        forgetNetworkTime();
    }
    void TearDown() override
    {
        forgetNetworkTime();
        Platform::Settings::Instance() = m_savedSettings;
        TownFixture::TearDown();
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }

    // The town scene's save manager and director; the director signs in and starts the rewards.
    Director& MakeDirector()
    {
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        scene.CreateObject("DataManager").AddComponent<ReadyDataManager>();
        return scene.CreateObject("Director").AddComponent<Director>();
    }

    // Only the wall clock moves, as when the player waits in a menu.
    void AdvanceWall(std::int64_t milliseconds)
    {
        engine->Clock().SetWall(engine->Clock().LocalWallMilliseconds() + milliseconds);
    }
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(engine->RunUntil(done)); }

    void LoadNetworkTime()
    {
        Platform::Settings::Instance().Set(
            "time.servers", std::vector<std::string>{"127.0.0.1:" + std::to_string(m_services.SntpPort())});
        QMModel::NTPClient::LoadRealTime();
        ASSERT_TRUE(QMModel::NTPClient::IsLoaded());
    }
    // A query to no server leaves network time not loaded, for the next test too.
    static void forgetNetworkTime()
    {
        Platform::Settings::Instance().Set("time.servers", std::vector<std::string>{});
        QMModel::NTPClient::LoadRealTime();
    }
    static std::int64_t NetworkNow() { return QMModel::NTPClient::CurrentTime().time_since_epoch().count(); }

    // The primary record saved and loaded again, as a restart of the game does.
    static void Restart()
    {
        QMModel::MemoryStream saved;
        CommonStatus::Instance().Save(saved);
        CommonStatus::Instance().Reset();
        QMModel::MemoryStream loading(saved.Bytes());
        ASSERT_TRUE(CommonStatus::Instance().Load(loading, 3));
    }

    std::vector<std::string> Paths()
    {
        const std::lock_guard lock(m_mutex);
        return m_paths;
    }
    int Hits(const std::string& path)
    {
        int hits = 0;
        for (const std::string& seen : Paths()) {
            hits += seen == path ? 1 : 0;
        }
        return hits;
    }

    TestSupport::FakePlayerRecord record;
    // The director reaches the rewards through the town's own link, as in the game.
    Model::ShellTownLink town;
    QMModel::LinkUse<Shell::IShellTownLink, Shell::NullShellTownLink> townUse{Shell::ShellTownLink, town};
    // What the front server answers to "/sign/autoreward" instead of the services, when set.
    std::optional<Json> rewardList;
    TestSupport::TempDir m_dir;
    Devserver::ServicesServer m_services{m_dir.Path() / "services.db", 0};
    TestSupport::LogCapture m_log;
    AutoRewardsModel& model = AutoRewardsModel::Instance();

private:
    // Between the game and the services: records each path, forwards it, or answers the reward list itself.
    void frontRoutes(httplib::Server& server)
    {
        server.set_keep_alive_max_count(1);
        server.Post(R"(/sign/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::optional<Json> list;
            {
                const std::lock_guard lock(m_mutex);
                m_paths.push_back(request.path);
                list = rewardList;
            }
            if (request.path == "/sign/autoreward" && list) {
                response.set_content(list->dump(), "application/json");
                return;
            }
            httplib::Client services("127.0.0.1", m_services.Port());
            const auto answer = services.Post(request.path, request.body, "application/json");
            response.status = answer ? answer->status : 502;
            response.set_content(answer ? answer->body : "", "application/json");
        });
    }

    std::mutex m_mutex;
    std::vector<std::string> m_paths;
    TestSupport::LoopbackHttpServer m_front{[this](httplib::Server& s) { frontRoutes(s); }};
    const Platform::Settings m_savedSettings = Platform::Settings::Instance();
};

TEST_F(AutoRewardsTest, ServerRewardsAreRedeemedOnceEachAndTheUsedListStaysValidJson)
{
    std::vector<Json> granted;
    std::vector<std::string> shown;
    const TownTests::FakeTownCoupons coupons([&](const std::string& reply) {
        granted.push_back(Json::parse(reply));
        return "granted " + std::to_string(granted.size());
    });
    const QMModel::Connection showing
        = model.AutoRewardGranted.Connect([&](const std::string& text) { shown.push_back(text); });
    Director& director = MakeDirector();
    RunUntil([&] { return director.IsSignedIn(); });
    const std::string first = m_services.Database().AddServerReward(record.playerId, R"({"Gold":5})");
    const std::string second = m_services.Database().AddServerReward(record.playerId, R"({"MagicStone":7})");
    // The first step after the sign-in asks; nobody has asked before, as there was no player id.
    RunUntil([&] { return model.AutoRewardButtonShown(); });
    EXPECT_EQ(Hits("/sign/hasautoreward"), 1);

    model.GetRewards();
    RunUntil([&] { return shown.size() == 2; });
    EXPECT_FALSE(model.AutoRewardButtonShown());
    EXPECT_EQ(shown, (std::vector<std::string>{"granted 1", "granted 2"}));
    // Both coupons are asked at once, so they may come back in either order.
    EXPECT_THAT(granted,
        testing::UnorderedElementsAre(Json{{"Gold", 5}, {"result", 1}}, Json{{"MagicStone", 7}, {"result", 1}}));
    EXPECT_THAT(AutoRewardsModel::UsedKeys(), testing::UnorderedElementsAre(first, second));

    // Within a minute of wall-clock time nothing is sent, and presses do nothing until the next server check.
    AdvanceWall(30'000);
    model.GetRewards();
    engine->RunFrames(10);
    EXPECT_EQ(Hits("/sign/autoreward"), 1);
    EXPECT_TRUE(model.IsRequesting());
    model.CheckAutoReward();
    EXPECT_FALSE(model.IsRequesting());

    // The server lists the redeemed keys again, one twice, beside a key holding a quote that it does not know
    // and one it has dropped: only the new key is redeemed, and the dropped one is forgotten.
    const std::string quoted = "SR\"Q";
    rewardList = Json{{"rewards", {second, quoted, second}}};
    AdvanceWall(31'000);
    model.GetRewards();
    RunUntil([&] {
        const std::vector<std::string> used = AutoRewardsModel::UsedKeys();
        return !used.empty() && used.front() == quoted;
    });
    engine->RunFrames(10);
    EXPECT_EQ(Hits("/sign/autoreward"), 2);
    EXPECT_EQ(Hits("/sign/coupon"), 3);
    EXPECT_EQ(shown.size(), 2u);
    const std::string stored = Platform::Preferences::Instance().GetString(AutoRewardsModel::UsedKey);
    EXPECT_EQ(Json::parse(stored), (Json{quoted, second}));
    EXPECT_EQ(AutoRewardsModel::UsedKeys(), (std::vector<std::string>{quoted, second}));
    EXPECT_EQ(Platform::Preferences::Instance().GetString(AutoRewardsModel::TimingKey),
        std::to_string(engine->Clock().LocalWallMilliseconds() / 1000));
}

TEST_F(AutoRewardsTest, WithoutARewardApplierNoServerRewardIsSpent)
{
    Director& director = MakeDirector();
    RunUntil([&] { return director.IsSignedIn(); });
    m_services.Database().AddServerReward(record.playerId, R"({"Gold":5})");
    model.CheckAutoReward();
    RunUntil([&] { return model.AutoRewardButtonShown(); });
    model.GetRewards();
    RunUntil([&] { return !model.IsRequesting(); });
    EXPECT_EQ(Hits("/sign/coupon"), 0);
    EXPECT_TRUE(model.AutoRewardButtonShown());
    EXPECT_EQ(m_services.Database().PendingRewards(record.playerId).size(), 1u);
}

TEST_F(AutoRewardsTest, TimeAwayWhileClosedIsPaidOnceNetworkTimeHasLoadedAndStaysCappedAcrossARestart)
{
    LoadNetworkTime();
    CommonStatus& common = CommonStatus::Instance();
    // The game was closed 700 minutes ago, just after its last stamp was saved.
    const std::int64_t closedAt = NetworkNow() - 700 * Minute;
    common.LastTimeStamp.SetValue(closedAt);
    common.OfflineSpendTime.SetValue(0);
    Restart();
    forgetNetworkTime();

    model.Start();
    for (int step = 0; step < 5; ++step) {
        model.Step(1);
    }
    // Pauses mean nothing without network time either.
    model.OnApplicationPause(true);
    model.OnApplicationPause(false);
    EXPECT_EQ(common.OfflineSpendTime.Value(), 0);
    EXPECT_EQ(common.LastTimeStamp.Value(), closedAt);
    EXPECT_FALSE(model.OfflineRewardButtonShown());

    LoadNetworkTime();
    model.Step(1);
    EXPECT_EQ(common.OfflineSpendTime.Value(), AutoRewardsModel::MaxOfflineMinutes);
    EXPECT_TRUE(model.OfflineRewardButtonShown());
    EXPECT_GE(common.LastTimeStamp.Value(), NetworkNow() - Minute);

    // Closed again at once: the minutes waiting to be paid survive, still capped.
    Restart();
    model.Start();
    EXPECT_TRUE(model.OfflineRewardButtonShown());
    model.Step(1);
    EXPECT_EQ(common.OfflineSpendTime.Value(), AutoRewardsModel::MaxOfflineMinutes);
}

TEST_F(AutoRewardsTest, PausesTurnIntoWholeMinutesTheLongestCountsAndEachMinutePaysFourSecondsOfIncome)
{
    LoadNetworkTime();
    model.Start();
    model.Step(1);
    CommonStatus& common = CommonStatus::Instance();
    ASSERT_EQ(common.OfflineSpendTime.Value(), 0);
    struct Absence {
        std::int64_t seconds;
        int minutesAfter;
    };
    // Two absences of 100 and 50 minutes leave 100, not 150. Network time counts the real time since its sync in
    // single precision, to a few milliseconds, so the ten hours are a second longer.
    for (const Absence& away :
        {Absence{599, 9}, Absence{100 * 60, 100}, Absence{50 * 60, 100}, Absence{36'001, 600}, Absence{50'000, 600}}) {
        model.OnApplicationPause(true);
        engine->Clock().AdvanceMilliseconds(away.seconds * 1000);
        model.OnApplicationPause(false);
        EXPECT_EQ(common.OfflineSpendTime.Value(), away.minutesAfter) << away.seconds << " s away";
    }
    EXPECT_TRUE(m_log.Contains("AutoRewards OnApplicationPause : True"));

    std::vector<std::pair<std::int64_t, std::int64_t>> popups;
    const QMModel::Connection showing = model.OfflineRewardPaid.Connect(
        [&](std::int64_t gold, std::int64_t fame) { popups.emplace_back(gold, fame); });
    const TownTests::FakeTownIncome income(12.5, 0.26);
    common.OfflineSpendTime.SetValue(10);
    common.Gold.SetValue(100);
    common.Fame.SetValue(0);
    model.ApplyOfflineReward();
    EXPECT_EQ(common.Gold.Value(), 600);
    // 10.4 fame: the fraction is cut off.
    EXPECT_EQ(common.Fame.Value(), 10);
    EXPECT_EQ(common.OfflineSpendTime.Value(), 0);
    EXPECT_FALSE(model.OfflineRewardButtonShown());
    EXPECT_EQ(popups, (std::vector<std::pair<std::int64_t, std::int64_t>>{{500, 10}}));
}

} // namespace
