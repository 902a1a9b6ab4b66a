/*
 * Checks the director's sign-in and coupon requests over loopback HTTP, from the body sent to the
 * player id, server clock and links that the reply sets. Requests go straight to the services
 * server or, after UseFront, through a front server that records each body and then forwards,
 * holds or answers the request. The handlers run on server threads, so the recorded bodies are
 * guarded by a mutex, while replies reach the game through the HTTP poll in the frame loop. A test
 * sets up the front before the request it is meant for, then steps frames until the outcome shows.
 */
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "devserver/ServicesServer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/model/IDataManagerBase.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "shell/Director.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/FakeShellLinks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

using Json = nlohmann::json;

namespace {

// Reports itself initialised once the test says so.
class ReadyDataManager final : public QMModel::IDataManagerBase {
public:
    bool ready = true;
    bool isInitialized() override { return ready; }
    void ResetGame() override { }
    std::int32_t Version() override { return 1; }
    void InitDataAsFirstPlay() override { }
    void DestroyDataManager() override { Owner().Destroy(); }
};

// Answers the country at once, on the asking thread, and the push token only when the test has one.
class AnsweringDevice final : public TestSupport::FakeDevice {
public:
    std::string country = "KR";
    std::optional<std::string> token;
    void GetCountry(Answer answer) override { answer(country); }
    // With no token set the answer is not called at all, so the director must end its wait by
    // itself.
    void GetPushToken(Answer answer) override
    {
        if (token) {
            answer(*token);
        }
    }
};

// Holds requests until opened; opened at the end of a test so the server can stop.
class Gate {
public:
    // Blocks the server thread handling the request, not the game loop. The condition is checked
    // before sleeping, so a request that arrives after Open passes straight through.
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }
    void Open()
    {
        {
            // Changing the flag under the lock keeps a waiter from missing it between its check
            // and its sleep. The lock is released before the notify, so woken threads need not
            // wait for this one.
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

class DirectorTest : public ::testing::Test {
protected:
    DirectorTest()
    {
        auto device = std::make_unique<AnsweringDevice>();
        m_device = device.get();
        // No network-time query leaves the machine.
        m_device->reachesInternet = false;
        Platform::Device::SetInstance(std::move(device));
        // Replies are picked up by Poll, so it has to run with the frames; otherwise a finished
        // request would not get back to the director.
        m_engine.Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        Platform::Settings::Instance().Set("services.game", m_services.BaseUrl());
        Model::CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(0);
        Model::CommonStatus::Instance().SetIsPurchasedUser(false);
    }
    ~DirectorTest() override
    {
        // Runs before any member is destroyed, so a held handler can finish while the gate and the
        // servers still exist.
        m_gate.Open();
        Engine::Time::SetTimeScale(1);
    }

    // The main scene's save manager and director, as the town scene holds them.
    Director& MakeDirector()
    {
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        // Ready by default. A test that wants the director to wait clears the flag before it runs
        // the first frame.
        m_manager = &scene.CreateObject("DataManager").AddComponent<ReadyDataManager>();
        return scene.CreateObject("Director").AddComponent<Director>();
    }

    // Frames of a sixtieth of a second until `done`, the clock standing still while a request is in flight.
    template <typename Done> void RunUntil(Done done) { ASSERT_TRUE(m_engine.RunUntil(done, 1.0 / 60)); }

    // Takes the lock because the front's handlers add bodies from server threads while the test
    // polls this count.
    int Hits()
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_bodies.size());
    }
    // Counts from 0, while the hit number given to a front handler counts from 1. Asking for a
    // request that has not arrived throws.
    Json Body(int index)
    {
        const std::lock_guard lock(m_mutex);
        return Json::parse(m_bodies.at(static_cast<std::size_t>(index)));
    }

    TestSupport::FakePlayerRecord record;
    TestSupport::FakeShellMissions missions;
    TestSupport::FakeShellRankings rankings;
    TestSupport::FakeShellPromotion promotions;
    // What the front server does with each sign-in: forward it to the services, hold it, or answer itself.
    std::function<void(int hit, const httplib::Request&, httplib::Response&)> front;
    Gate m_gate;

private:
    // Passes path and body on and hands back the services' own status and body. If the services
    // cannot be reached the result is empty and the game gets a 502.
    void forward(const httplib::Request& request, httplib::Response& response)
    {
        httplib::Client services("127.0.0.1", m_services.Port());
        const auto answer = services.Post(request.path, request.body, "application/json");
        response.status = answer ? answer->status : 502;
        response.set_content(answer ? answer->body : "", "application/json");
    }

protected:
    // Between the game and the services: records every request body; forwards unless the test says otherwise.
    void frontRoutes(httplib::Server& s)
    {
        // The game's client lives on after the test; a kept-alive connection would hold up the server's end.
        s.set_keep_alive_max_count(1);
        s.Post(R"(/sign/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            int hit = 0;
            {
                // The lock covers the recording and no more. A handler held at the gate with the
                // lock taken would stop Hits and the recording of a retry.
                const std::lock_guard lock(m_mutex);
                m_bodies.push_back(request.body);
                hit = static_cast<int>(m_bodies.size());
            }
            if (front) {
                front(hit, request, response);
            } else {
                forward(request, response);
            }
        });
    }
    void UseFront() { Platform::Settings::Instance().Set("services.game", m_front.Url("")); }
    // Test bodies are classes derived from the fixture and cannot call the private forward, so
    // their front handlers use this.
    void Forward(const httplib::Request& request, httplib::Response& response) { forward(request, response); }

    TestSupport::TempDir m_dir;
    // Port 0 leaves the choice of a free port to the system, which is why the address is asked for
    // through BaseUrl and Port. The directory is declared first because the database file lies in
    // it.
    Devserver::ServicesServer m_services{m_dir.Path() / "services.db", 0};
    std::mutex m_mutex;
    std::vector<std::string> m_bodies;
    // Declared after the gate, the mutex and the bodies, and so destroyed before them: its
    // handlers use all three.
    TestSupport::LoopbackHttpServer m_front{[this](httplib::Server& s) { frontRoutes(s); }};
    TestSupport::EngineHarness m_engine;
    TestSupport::LogCapture m_log;
    AnsweringDevice* m_device = nullptr;
    ReadyDataManager* m_manager = nullptr;
};

} // namespace

TEST_F(DirectorTest, SignInAdoptsThePlayerIdAndSetsTheServerClockOnce)
{
    m_device->token = "push-token-value";
    UseFront();
    Director& director = MakeDirector();
    EXPECT_EQ(Director::QMTime(), nullptr);
    // Whole seconds read before and after the exchange; the time the services send must lie
    // between the two.
    const std::int64_t before
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

    RunUntil([&] { return director.IsSignedIn(); });

    const std::int64_t after
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_EQ(Hits(), 1);
    const Json sent = Body(0);
    // Compares the whole object, so an extra key, such as a uuid for a player who has none yet,
    // would fail as well.
    EXPECT_EQ(sent,
        (Json{{"app", "zadaradeve"}, {"os", "and"}, {"AppVersion", "1"}, {"token", "push-token-value"},
            {"country", "KR"}}));
    EXPECT_EQ(record.playerId.size(), 32u);
    EXPECT_EQ(record.storedIds.size(), 1u);
    ASSERT_NE(Director::QMTime(), nullptr);
    EXPECT_GE(Director::QMTime()->CurrentSecond(), before);
    EXPECT_LE(Director::QMTime()->CurrentSecond(), after);
    EXPECT_EQ(missions.missionInits, 1);
    EXPECT_EQ(rankings.rankingStarts, 1);
    ASSERT_TRUE(promotions.timings);
    EXPECT_EQ(promotions.timings->AdmobTimeInGame, 300);
    EXPECT_EQ(promotions.timings->BigBannerStartUp, false);
    EXPECT_EQ(director.locale(), "KR");
    // The log may give the token's length, 16 characters, but not its text.
    EXPECT_TRUE(m_log.Contains("Push Token Request Result : received, 16 characters"));
    EXPECT_FALSE(m_log.Contains("push-token-value"));

    // Once per run.
    director.Sign();
    // Ten frames give a second request, had the call made one, some time to reach the front.
    m_engine.RunFrames(10, 1.0 / 60);
    EXPECT_EQ(Hits(), 1);
}

TEST_F(DirectorTest, TheSignInWaitsForTheSaveManagerThenAtMostTwoSecondsForTheToken)
{
    UseFront();
    MakeDirector();
    m_manager->ready = false;
    // 300 frames are 5 s, longer than the whole wait for a token, so that wait must not begin
    // until the manager is ready.
    m_engine.RunFrames(300, 1.0 / 60);
    EXPECT_EQ(Hits(), 0);
    m_manager->ready = true;
    m_engine.RunFrames(1, 1.0 / 60);
    // With the frame before it this makes 116 frames, or 1.93 s, just short of the 2 s limit.
    m_engine.RunFrames(115, 1.0 / 60);
    EXPECT_EQ(Hits(), 0);
    RunUntil([&] { return Hits() == 1; });
    EXPECT_EQ(Body(0)["token"], "");
}

TEST_F(DirectorTest, AKnownPlayerKeepsItsIdAndAReplyBeyond2038SetsTheClock)
{
    UseFront();
    record.playerId = "OLDID";
    // The front answers by itself here. Its time is above 2147483647, the largest signed 32-bit
    // value, so a clock kept in 32 bits would fail, and its id differs from the stored one to show
    // which of the two is kept.
    front = [](int, const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"uuid":"NEWID","time":4102444800,"purchased":1})", "application/json");
    };
    Director& director = MakeDirector();
    RunUntil([&] { return director.IsSignedIn(); });
    EXPECT_EQ(Body(0)["uuid"], "OLDID");
    EXPECT_EQ(record.playerId, "OLDID");
    // The known id is not written again either.
    EXPECT_TRUE(record.storedIds.empty());
    ASSERT_NE(Director::QMTime(), nullptr);
    EXPECT_EQ(Director::QMTime()->CurrentSecond(), 4102444800);
    EXPECT_TRUE(Model::CommonStatus::Instance().IsPurchasedUser());
}

TEST_F(DirectorTest, AnHttpErrorIsTriedTwiceThenTheGameRunsWithoutAServerClock)
{
    // The services do not know this player.
    record.playerId = "STRANGER";
    UseFront();
    Director& director = MakeDirector();
    RunUntil([&] { return Hits() == 2 && m_log.Contains("TryRequest Try Again"); });
    // A hit is counted when the request arrives, before its reply is sent, so half a second more
    // lets the second error come in before the checks.
    m_engine.RunFrames(30, 1.0 / 60);
    EXPECT_FALSE(director.IsSignedIn());
    EXPECT_EQ(Director::QMTime(), nullptr);
    EXPECT_EQ(record.playerId, "STRANGER");
    // Ten further seconds must bring no third try.
    m_engine.RunFrames(600, 1.0 / 60);
    EXPECT_EQ(Hits(), 2);
}

TEST_F(DirectorTest, ATimedOutFirstTryIsRetriedAndTheRetryIsAnswered)
{
    UseFront();
    front = [this](int hit, const httplib::Request& request, httplib::Response& response) {
        // Holds the first request alone. The gate opens in the destructor, so the sign-in below
        // can come from nothing but the retry.
        if (hit == 1) {
            m_gate.Wait();
        }
        Forward(request, response);
    };
    Director& director = MakeDirector();
    RunUntil([&] { return Hits() == 1; });
    // 420 frames are 7 s, still within the wait. The 70 that follow make 490, or 8.17 s, just past
    // it.
    m_engine.RunFrames(60 * 7, 1.0 / 60);
    EXPECT_EQ(Hits(), 1);
    // Past the 8 s wait, with the first request still held at the gate: the retry goes out.
    m_engine.RunFrames(70, 1.0 / 60);
    RunUntil([&] { return director.IsSignedIn(); });
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(record.playerId.size(), 32u);
    EXPECT_NE(Director::QMTime(), nullptr);
}

TEST_F(DirectorTest, CouponsAreSentUpperCasedAndASlowReplyEndsInNoTextAfterFiveSeconds)
{
    UseFront();
    Director& director = MakeDirector();
    RunUntil([&] { return director.IsSignedIn(); });
    m_services.Database().AddCoupon("WELCOME", R"({"Gold":5})");

    // Collects each call of the callback, so a second reply to the same coupon would show in the
    // size.
    std::vector<std::optional<std::string>> replies;
    director.Coupon("welcome", [&](std::optional<std::string> body) { replies.push_back(std::move(body)); });
    RunUntil([&] { return !replies.empty(); });
    // Body 0 was the sign-in, so the coupon request is body 1. The code was entered in lower case
    // and must already be upper case when it is sent.
    EXPECT_EQ(Body(1)["CouponCode"], "WELCOME");
    EXPECT_EQ(Body(1)["uuid"], record.playerId);
    ASSERT_TRUE(replies[0]);
    // The reply is the stored reward with a result field added to it.
    EXPECT_EQ(Json::parse(*replies[0]), (Json{{"Gold", 5}, {"result", 1}}));

    // The handler waits at the gate until the test ends, so no reply comes while the frames below
    // run.
    front = [this](int, const httplib::Request&, httplib::Response&) { m_gate.Wait(); };
    director.Coupon("again", [&](std::optional<std::string> body) { replies.push_back(std::move(body)); });
    // 290 frames are 4.83 s and the 20 after them make 5.17 s, so the callback must come between
    // the two.
    m_engine.RunFrames(290, 1.0 / 60);
    EXPECT_EQ(replies.size(), 1u);
    m_engine.RunFrames(20, 1.0 / 60);
    ASSERT_EQ(replies.size(), 2u);
    // The callback still runs after the timeout, with an empty optional, so the caller learns that
    // the request is over.
    EXPECT_FALSE(replies[1]);
    EXPECT_TRUE(m_log.Contains("Request Timeout " + m_front.Url("/sign/coupon")));
}
