/*
 * Runs the ranking client against a real local service and checks the requests it sends, the ranks
 * it stores and the announcements it makes. Requests go to a front server, which records them and
 * then forwards them or replies with a body the test has set. Replies are taken in by a frame
 * service that polls the HTTP client, so nothing arrives unless the engine runs frames. Two
 * listeners collect the previous rank carried by each dungeon and tower announcement, and `Seen`
 * gives the recorded requests.
 */
#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "devserver/ServicesServer.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/Preferences.h"
#include "services/RankingModel.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

using Model::RankingModel;

namespace {

struct Sent {
    std::string method;
    std::string target;
    std::string body;
};

// The ranking client of a known player against the local services, through a front that records every request
// and forwards it, unless the test answers for the services.
class RankingModelTest : public ::testing::Test {
protected:
    RankingModelTest()
    {
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        m_engine.Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        Platform::Settings::Instance().Set("services.ranking", m_front.Url(""));
        Model::CommonStatus::Instance().RankingPosted.SetValue(0);
        record.playerId = m_services.Database().NewPlayer("", "KR", 0);
        m_dungeon = RankingModel::Instance()->DungeonRankingArrived.Connect(
            [this](int befRanking) { dungeonShows.push_back(befRanking); });
        m_tower = RankingModel::Instance()->TowerRankingArrived.Connect(
            [this](int befRanking) { towerShows.push_back(befRanking); });
    }
    ~RankingModelTest() override
    {
        Model::CommonStatus::Instance().Reset();
        Model::BattleTowerStatus::Instance().Reset();
        Platform::Preferences::SetInstance(nullptr);
        Platform::Device::SetInstance(nullptr);
    }

    static void Floors(int normal, int hard, int hell)
    {
        Model::CommonStatus::DungeonFloor(0)->SetValue(normal);
        Model::CommonStatus::DungeonFloor(1)->SetValue(hard);
        Model::CommonStatus::DungeonFloor(2)->SetValue(hell);
    }
    void Frames(int count) { m_engine.RunFrames(count); }
    // Runs until the front has had `count` requests and a few frames more, for their replies to be read.
    void Requests(std::size_t count)
    {
        // The count is of all requests since the test began, so Requests(2) after Requests(1)
        // waits for one more. Waiting for nothing in flight as well keeps a test from looking
        // before the reply has come. A failed assertion here leaves only this helper, and the test
        // goes on.
        ASSERT_TRUE(m_engine.RunUntil(
            [&] { return Seen().size() >= count && Platform::HttpClient::Instance().InFlight() == 0; }));
        m_engine.RunFrames(3);
    }
    std::vector<Sent> Seen()
    {
        const std::lock_guard lock(m_mutex);
        return m_sent;
    }

    TestSupport::FakePlayerRecord record;
    std::vector<int> dungeonShows;
    std::vector<int> towerShows;
    // When set, the front answers with this body instead of the services.
    std::string answer;

private:
    void routes(httplib::Server& server)
    {
        server.set_keep_alive_max_count(1);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock ends with this block, before the request is forwarded, so that two
                // requests running side by side do not wait for each other's round trip.
                const std::lock_guard lock(m_mutex);
                m_sent.push_back({request.method, request.target, request.body});
            }
            // Comes after the recording, so a request answered by the test is still seen and
            // counted.
            if (!answer.empty()) {
                response.set_content(answer, "application/json");
                return;
            }
            httplib::Client services("127.0.0.1", m_services.Port());
            const auto forwarded = request.method == "GET"
                ? services.Get(request.target)
                : services.Post(request.path, request.body, request.get_header_value("Content-Type"));
            // When the services give no reply at all, the client gets a 502 with an empty body.
            response.status = forwarded ? forwarded->status : 502;
            response.set_content(forwarded ? forwarded->body : "", "application/json");
        };
        server.Get(R"(/prod/.*)", handle);
        server.Post(R"(/prod/.*)", handle);
    }

    TestSupport::TempDir m_dir;
    Devserver::ServicesServer m_services{m_dir.Path() / "services.db", 0};
    std::mutex m_mutex;
    std::vector<Sent> m_sent;
    // The handler uses the services, the mutex, the list and `answer`, so the front is declared
    // after them all and is destroyed before them.
    TestSupport::LoopbackHttpServer m_front{[this](httplib::Server& s) { routes(s); }};
    TestSupport::EngineHarness m_engine;
    QMModel::Connection m_dungeon;
    QMModel::Connection m_tower;
};

} // namespace

TEST_F(RankingModelTest, TheDungeonScoreIsPostedAboveNinetyEightWithTheCommonKeysThenTheScore)
{
    // The three floors weigh 1, 2 and 3: 40 + 2 * 20 + 3 * 10 = 110. With 6 as the last floor the
    // score is 40 + 40 + 18 = 98, exactly the limit, which is no longer posted.
    Floors(40, 20, 10);
    EXPECT_EQ(RankingModel::DungeonScore(), 110);
    RankingModel::PostDungeonRanking(true);
    Requests(1);
    const Sent post = Seen().at(0);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/prod/dungeon");
    std::vector<std::string> keys;
    // The ordered kind of JSON keeps the keys as they were sent, where the plain one would sort
    // them and hide their order.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(post.body);
    for (const auto& [key, value] : body.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"app", "os", "AppVersion", "uuid", "score"}));
    EXPECT_EQ(body["score"], 110);
    EXPECT_TRUE(RankingModel::IsDungeonRankingPosted());
    EXPECT_FALSE(RankingModel::IsTowerRankingPosted()) << "only its own bit";
    EXPECT_EQ(RankingModel::DungeonRanking(), 1) << "first place, 0, is stored as 1";
    EXPECT_EQ(dungeonShows, std::vector<int>{-1});

    RankingModel::GetDungeonRanking(false);
    Requests(2);
    EXPECT_EQ(Seen().at(1).method, "GET");
    EXPECT_EQ(Seen().at(1).target, "/prod/dungeon?score=110");
    EXPECT_EQ(dungeonShows, std::vector<int>{-1}) << "no badge asked for";

    Floors(40, 20, 6);
    RankingModel::PostDungeonRanking(true);
    Frames(30);
    EXPECT_EQ(Seen().size(), 2u) << "a score of 98 is not posted";
}

TEST_F(RankingModelTest, ARankIsStoredPlusOneAndAnUnusableReplyChangesNothing)
{
    // The setter stores 7 for 6, and the reply's 41 is stored as 42. The announcement carries the
    // 7, so the badge can show the change.
    RankingModel::SetDungeonRanking(6);
    answer = R"({"result":0,"ranking":41})";
    RankingModel::GetDungeonRanking(true);
    Requests(1);
    EXPECT_EQ(RankingModel::DungeonRanking(), 42);
    EXPECT_EQ(dungeonShows, std::vector<int>{7}) << "the stored rank before the request";

    std::size_t sent = 1;
    // In turn: a result other than 0, no ranking, no result, text that is not JSON, a negative
    // ranking, and a ranking given as a string. None of them may replace the 42 or be announced.
    for (const std::string reply : {R"({"result":1,"ranking":3})", R"({"result":0})", R"({"ranking":3})",
             "<html>busy</html>", R"({"result":0,"ranking":-2})", R"({"result":0,"ranking":"3"})"}) {
        answer = reply;
        RankingModel::GetDungeonRanking(true);
        Requests(++sent);
        EXPECT_EQ(RankingModel::DungeonRanking(), 42) << reply;
    }
    EXPECT_EQ(dungeonShows, std::vector<int>{7});
}

TEST_F(RankingModelTest, TheTowerFloorIsPostedFirstAndFetchedOnceItWas)
{
    // The tower score sent is one more than this value, so 11 becomes score=12. The dungeon score
    // of 99 is the lowest that is posted.
    Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(11);
    Floors(99, 0, 0);
    RankingModel::StartRankings();
    Requests(2);
    EXPECT_TRUE(RankingModel::IsDungeonRankingPosted());
    EXPECT_TRUE(RankingModel::IsTowerRankingPosted());
    EXPECT_EQ(Model::CommonStatus::Instance().RankingPosted.Value(), 0b10001);
    EXPECT_EQ(RankingModel::TowerRanking(), 1);
    EXPECT_EQ(RankingModel::Instance()->PreviousTowerRanking, -1) << "none stored before the post";
    EXPECT_EQ(dungeonShows, std::vector<int>{-1});
    EXPECT_TRUE(towerShows.empty()) << "the tower badge asks for itself";

    RankingModel::StartRankings();
    Requests(4);
    std::vector<std::string> targets;
    for (const Sent& sent : Seen()) {
        targets.push_back(sent.method + " " + sent.target);
    }
    // The two requests of a start run side by side and may arrive in either order.
    std::sort(targets.begin(), targets.begin() + 2);
    // The halves are sorted apart, so the check still proves that both posts came before both
    // fetches.
    std::sort(targets.begin() + 2, targets.end());
    EXPECT_EQ(targets,
        (std::vector<std::string>{
            "POST /prod/dungeon", "POST /prod/tower", "GET /prod/dungeon?score=99", "GET /prod/tower?score=12"}));
}

TEST_F(RankingModelTest, NothingIsSentOverTheGemCeilingUntilThePlayerBuys)
{
    Floors(120, 0, 0);
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    status.MagicStone.SetValue(1'200'000);
    RankingModel::StartRankings();
    RankingModel::GetDungeonRanking(true);
    Frames(30);
    EXPECT_TRUE(Seen().empty());
    // With only 10 gems in hand the refusal must come from the other count, as the two together
    // make 1,000,010.
    status.MagicStone.SetValue(10);
    status.CMagicStone.SetValue(1'000'000);
    EXPECT_FALSE(RankingModel::canUseRanking()) << "spent gems count too";

    // The gem counts stay as they are, so the purchase alone lifts the ceiling.
    status.SetIsPurchasedUser(true);
    RankingModel::PostDungeonRanking(true);
    Requests(1);
    EXPECT_EQ(RankingModel::DungeonRanking(), 1);
}
