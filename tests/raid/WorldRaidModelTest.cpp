/*
 * Drives the raid model through the game loop against a local raid service and checks what it
 * sends, what it keeps and what it pays. Requests pass through a front server that records them
 * and either plays the test's script or forwards them. Answers reach the model only as frames run,
 * so a test starts a call, runs frames until its callback has fired, and then looks at the
 * recorded requests and the shared status. That status and the settings are process-wide, so the
 * fixture puts them back, and the tests without a fixture reset the status themselves where they
 * change it.
 */
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "data/CommonStatus.h"
#include "devserver/ServicesServer.h"
#include "framework/model/NTPClient.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "raid/WorldRaidModel.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/town/TownLinkFakes.h"

using Json = nlohmann::json;
using Model::WorldRaid;
using Model::WorldRaidModel;

namespace {

// One request as the front received it; the target holds the path together with its still encoded
// query, which lets a test check the escaping.
struct Sent {
    std::string method;
    std::string target;
    std::string body;
    // The game's real time when the request arrived.
    double at = 0;
};

// A scripted answer in place of the raid service's: a status and body, or none to say nothing until the test ends.
struct Answer {
    int status = 200;
    std::optional<std::string> body;
};

// Unix time in whole seconds, used to place the service's raids relative to the start of the test.
std::int64_t systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A status reply with the remaining seconds of the four raids; `drop` leaves one key of the blue raid out, or the
// whole raid with "bdragon".
std::string StatusReply(std::vector<int> remain, const std::string& drop = "")
{
    Json raids;
    for (int type = 0; type < 4; ++type) {
        // Indexed by raid type, so `remain` needs four entries: {0, 3600, 0, 0} gives the blue
        // raid, type 1, an hour.
        raids[WorldRaid::Name(type)] = {{"has_reward", 0}, {"remain_sec", remain[static_cast<std::size_t>(type)]}};
    }
    if (drop == "bdragon") {
        raids.erase("bdragon");
    } else if (!drop.empty()) {
        // A key such as "remain_sec" goes from the blue raid alone; the other three stay complete,
        // so a failure can be put down to that one gap.
        raids["bdragon"].erase(drop);
    }
    return Json{{"result", 0},
        {"info",
            {{"rewards", {{"ranking", {{"1", {{"gem_add", 1}}}}}}}, {"raids", raids},
                {"records", {{"score", 5}, {"ranking", 2}, {"trycount", 1}}}, {"nick", "Ada"}}}}
        .dump();
}

// The raid client of a known player against the local raid service, through a front that records every request
// and forwards it unless the test has scripted the answer. The service's raids are 1000 s long from 10 s before
// the test began, so a green raid runs; its network time is the real one, as the game's comes from the same
// machine.
class WorldRaidModelTest : public ::testing::Test {
protected:
    WorldRaidModelTest()
    {
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        // The HTTP client is polled once a frame, which ties the callbacks to the game loop: a
        // test that runs no frames gets no answers.
        m_engine.Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        auto& settings = Platform::Settings::Instance();
        // Both addresses lead to the same front; a request to the develop server is told apart by
        // its "/dev" path.
        settings.Set("services.raid", m_front.Url(""));
        settings.Set("services.raidDevelop", m_front.Url(""));
        settings.Set("time.servers", std::vector<std::string>{"127.0.0.1"});
        settings.Set("time.port", m_services.SntpPort());
        // Comes after the two time settings, since it is to ask the local time server rather than
        // the one configured before.
        QMModel::NTPClient::LoadRealTime();
        // The service makes the player, so forwarded requests carry an id that its database knows.
        record.playerId = m_services.Database().NewPlayer("", "KR", 0);
        // Records what listeners of the status event are told, apart from the callback of the
        // single call.
        m_status = model().ActionGetAllStatus.Connect([this](bool told) { listened.push_back(told); });
    }
    ~WorldRaidModelTest() override
    {
        // First, so that a handler still holding back a silent answer wakes now; the front's
        // shutdown would otherwise wait for it, up to ten seconds.
        release();
        WorldRaidModel::UseDevelopServer = false;
        // The next test, whichever it is, sees no network time.
        Platform::Settings::Instance() = m_savedSettings;
        // The empty list has to be in force while the time is loaded, and the settings are
        // restored once more afterwards so that it does not stay behind for the next test.
        Platform::Settings::Instance().Set("time.servers", std::vector<std::string>{});
        QMModel::NTPClient::LoadRealTime();
        Platform::Settings::Instance() = m_savedSettings;
        // A new game's reset keeps the raid's fields, so the nickname's clock is put back by hand.
        Model::CommonStatus::Instance().Reset();
        Model::CommonStatus::Instance().WorldRaidNickNameChangeTime.SetValue(0);
        Platform::Device::SetInstance(nullptr);
    }

    static WorldRaidModel& model() { return *WorldRaidModel::Instance(); }
    void Frames(int count) { m_engine.RunFrames(count); }
    // A second is 64 frames, with a fraction rounded up: 1.5 s runs 96 frames.
    void Seconds(double seconds) { m_engine.RunFrames(static_cast<int>(std::ceil(seconds * 64))); }
    // Runs until `done`, and a few frames more.
    void Until(const std::function<bool()>& done)
    {
        // A failed ASSERT leaves only this helper and the test goes on, which is why callers read
        // their results with value_or instead of assuming an answer came.
        ASSERT_TRUE(m_engine.RunUntil(done));
        m_engine.RunFrames(3);
    }
    std::vector<Sent> Seen()
    {
        // Returns a copy made under the lock, because the front's thread may append while the test
        // is looking.
        const std::lock_guard lock(m_mutex);
        return m_sent;
    }
    // The script decides for each request: an answer is sent in place of the service's, none lets
    // the request through. It runs on the front's thread with the mutex held, so it must not call
    // Seen() or Script(), which would lock the same mutex again.
    void Script(std::function<std::optional<Answer>(const Sent&)> script)
    {
        const std::lock_guard lock(m_mutex);
        m_script = std::move(script);
    }
    // Every request answered with `body`.
    void AnswerAll(const std::string& body)
    {
        Script([body](const Sent&) { return Answer{200, body}; });
    }
    // A status from the service, waited for; its answer.
    bool Status(bool force = false)
    {
        // Empty means not answered yet, which a plain bool could not tell from a refusal.
        std::optional<bool> answer;
        model().GetAllStatus([&](bool ok) { answer = ok; }, force);
        Until([&] { return answer.has_value(); });
        return answer.value_or(false);
    }
    Platform::ManualClock& Clock() { return m_engine.Clock(); }

    TestSupport::FakePlayerRecord record;
    std::vector<bool> listened;
    // The town earns 1.5 gold and 2.25 fame a second here, both fractional so that the tests can
    // see where the pay is rounded.
    TownTests::FakeTownIncome income{1.5, 2.25};

private:
    void release()
    {
        {
            // Set under the mutex the waiting handler checks it with, so the wake-up cannot fall
            // between its check and its sleep.
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    // The front's handler for every route: record the request, ask the script, then answer, stay
    // silent or forward. Recording comes first, so Seen() also counts requests that fail or get no
    // answer.
    void routes(httplib::Server& server)
    {
        server.set_keep_alive_max_count(1);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const Sent sent{request.method, request.target, request.body, Platform::Clock::Instance().SteadySeconds()};
            std::optional<Answer> answer;
            {
                // Held for the record and the script but not for forwarding, so a slow service
                // does not block a test that calls Seen(). It is a unique_lock because the wait
                // below has to release it.
                std::unique_lock lock(m_mutex);
                m_sent.push_back(sent);
                if (m_script) {
                    answer = m_script(sent);
                }
                if (answer && !answer->body) {
                    // The mutex is free during the wait, so the test can go on reading requests.
                    // The ten seconds are real time and bound the wait should the release never
                    // come.
                    m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
                    response.status = 500;
                    return;
                }
            }
            if (answer) {
                response.status = answer->status;
                response.set_content(*answer->body, "application/json");
                return;
            }
            // The target goes on unchanged, query included, and a POST keeps its content type. If
            // the service cannot be reached the game gets a 502 with an empty body.
            httplib::Client services("127.0.0.1", m_services.Port());
            const auto forwarded = request.method == "GET"
                ? services.Get(request.target)
                : services.Post(request.target, request.body, request.get_header_value("Content-Type"));
            response.status = forwarded ? forwarded->status : 502;
            response.set_content(forwarded ? forwarded->body : "", "application/json");
        };
        server.Get(R"(/(prod|dev)/.*)", handle);
        server.Post(R"(/(prod|dev)/.*)", handle);
    }

    // Copied before the constructor's body changes the shared settings; the destructor restores
    // from it.
    const Platform::Settings m_savedSettings = Platform::Settings::Instance();
    TestSupport::TempDir m_dir;
    Devserver::RaidSettings m_raidSettings = [] {
        Devserver::RaidSettings settings;
        settings.lengthSeconds = {1000, 1000, 1000, 1000};
        // With 1000 s raids begun 10 s ago, about 990 s are left when a test starts.
        settings.epochSeconds = systemSeconds() - 10;
        // The amounts the upload test reckons with: gold and fame are multiplied by the town's
        // income, coins are not.
        settings.battleReward = {{"gold", 3}, {"fame", 2}, {"coin", 7}};
        return settings;
    }();
    // Declared after the directory its database lies in, so it is destroyed while the directory
    // still exists.
    Devserver::ServicesServer m_services{m_dir.Path() / "services.db", 0, 0, m_raidSettings};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    std::vector<Sent> m_sent;
    std::function<std::optional<Answer>(const Sent&)> m_script;
    // Declared after the mutex, the script and the service its handler uses. Members go in reverse
    // order, so the server stops before any of these are destroyed.
    TestSupport::LoopbackHttpServer m_front{[this](httplib::Server& s) { routes(s); }};
    TestSupport::EngineHarness m_engine;
    QMModel::Connection m_status;
};

// Needs the ordered JSON type: the plain one sorts keys by name, and the order in which the client
// wrote them would be lost.
std::vector<std::string> bodyKeys(const std::string& body)
{
    std::vector<std::string> keys;
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body);
    for (const auto& [key, value] : parsed.items()) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace

// Runs the calls one after another, each waited for before the next, and compares the single
// request each one makes. The order of the cases matters: the status comes first because the
// token's address depends on the raid it makes current.
TEST_F(WorldRaidModelTest, EachCallGoesToItsAddressWithItsQueryEncodedAndItsBodyKeysInOrder)
{
    // Both characters have a meaning in a query, so left unescaped they would split the id; they
    // must arrive as %26 and %3D.
    record.playerId = "a&b=c";
    // The status makes the blue raid current, so the token names it.
    Script([](const Sent& sent) -> std::optional<Answer> {
        if (sent.target.find("/getinfo") != std::string::npos) {
            return Answer{200, StatusReply({0, 3600, 0, 0})};
        }
        // One reply holds the fields of all the other calls, so the script need not tell them
        // apart.
        return Answer{200,
            Json{{"result", 0}, {"token", 7}, {"nick", "Bo"}, {"reward", Json::object()}, {"record", Json::object()},
                {"rankers", {{{"nick", "x"}, {"score", 1}}}}, {"heros", Json::array()}, {"nickname", ""}}
                .dump()};
    });
    // The locale is the word "empty" when neither the gem rule nor a country supplies one.
    const std::string query = "?app=zadaradeve&uuid=a%26b%3Dc&locale=empty";
    const std::vector<std::string> common{"app", "os", "AppVersion", "uuid"};
    // Puts the four keys every body starts with ahead of the call's own keys.
    const auto with = [&](std::vector<std::string> own) {
        std::vector<std::string> keys = common;
        keys.insert(keys.end(), own.begin(), own.end());
        return keys;
    };
    struct Case {
        const char* what;
        std::function<void(std::function<void()>)> call;
        std::string method;
        std::string target;
        std::vector<std::string> keys;
    };
    // Wraps a plain "finished" callback so that it fits calls reporting different arguments; the
    // arguments are dropped, since this test looks at requests only.
    const auto done = [](std::function<void()> d) { return [d](auto&&...) { d(); }; };
    const std::vector<Case> cases{
        {"status", [&](auto d) { model().GetAllStatus(done(d)); }, "GET", "/prod/raid/world/getinfo" + query, {}},
        {"token", [&](auto d) { model().RequestBattleToken(done(d)); }, "GET",
            "/prod/raid/world/battle" + query + "&raid_name=bdragon", {}},
        {"upload",
            [&](auto d) { model().UploadScore(10, 1, 100, {Model::HeroStatDesc(3, true, true, 4, 5)}, done(d)); },
            "POST", "/prod/raid/world/battle",
            with({"score", "key", "locale", "try_cnt", "gem", "cgem", "cloud_id", "code", "heros"})},
        {"nickname", [&](auto d) { model().ChangeNickname("Bo", done(d)); }, "POST", "/prod/raid/world/nick",
            with({"nick", "locale"})},
        {"reward", [&](auto d) { model().GetReward(WorldRaid::Type::RED_DRAGON, done(d)); }, "GET",
            "/prod/raid/world/reward" + query + "&raid_name=rdragon", {}},
        {"claim", [&](auto d) { model().ConsumeReward(WorldRaid::Type::RED_DRAGON, done(d)); }, "POST",
            "/prod/raid/world/reward" + query, with({"raid_name", "locale"})},
        {"top rankers", [&](auto d) { model().RequestHighRankersInfo(WorldRaid::Type::GOLD_DRAGON, done(d)); }, "GET",
            "/prod/raid/world/highranker" + query + "&raid_name=ydragon", {}},
        {"ranker's heroes", [&](auto d) { model().RequestHighRankerStat(WorldRaid::Type::GOLD_DRAGON, 0, done(d)); },
            "GET", "/prod/raid/world/rankerstat" + query + "&raid_name=ydragon&ranking=0", {}},
    };
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        const std::size_t before = Seen().size();
        bool answered = false;
        c.call([&] { answered = true; });
        Until([&] { return answered; });
        // Exactly one more request: a repeat or an extra status would make back() below the wrong
        // one.
        ASSERT_EQ(Seen().size(), before + 1) << c.what;
        const Sent sent = Seen().back();
        EXPECT_EQ(sent.method, c.method) << c.what;
        EXPECT_EQ(sent.target, c.target) << c.what;
        if (c.method == "POST") {
            EXPECT_EQ(bodyKeys(sent.body), c.keys) << c.what;
        }
    }
    // The upload is the third case, hence index 2. Both of the hero's flags together go out as the
    // single grade 11.
    const Json upload = Json::parse(Seen().at(2).body);
    EXPECT_EQ(upload["heros"], (Json::array({{{"Class", 3}, {"Grade", 11}, {"Damage", 4}, {"HP", 5}}})));
    EXPECT_EQ(upload["try_cnt"], 1);
    EXPECT_FALSE(log.Contains("heros") || log.Contains("cloud_id")) << "bodies are not logged";

    WorldRaidModel::UseDevelopServer = true;
    bool answered = false;
    // Forced, because the first case fetched a status moments ago and an ordinary call could be
    // held back. The fixture's destructor clears the develop flag again.
    model().GetAllStatus([&](bool) { answered = true; }, true);
    Until([&] { return answered; });
    EXPECT_EQ(Seen().back().target, "/dev/raid/world/getinfo" + query);
}

// Either count reaching 1,000,000 is enough for "CN", unless the player has bought something. The
// two are not added up: 999,999 of each is still "empty".
TEST(WorldRaidLocale, OverTheGemCeilingsWithoutABuyIsCnElseTheCountryOrEmpty)
{
    struct Case {
        std::int64_t gems;
        std::int64_t spent;
        bool bought;
        const char* locale;
    };
    for (const Case& c : {Case{1'000'000, 0, false, "CN"}, Case{0, 1'000'000, false, "CN"},
             Case{999'999, 999'999, false, "empty"}, Case{1'000'000, 0, true, "empty"}}) {
        Model::CommonStatus& common = Model::CommonStatus::Instance();
        common.MagicStone.SetValue(c.gems);
        common.CMagicStone.SetValue(c.spent);
        common.SetIsPurchasedUser(c.bought);
        EXPECT_EQ(WorldRaidModel::locale(), c.locale) << c.gems << " " << c.spent << " " << c.bought;
    }
    Model::CommonStatus::Instance().Reset();
}

// A call held back answers false at once or soon after, sends nothing and tells no listener: four
// calls here leave three entries in `listened`.
TEST_F(WorldRaidModelTest, StatusIsThrottledForThirtySecondsUnlessForced)
{
    ASSERT_TRUE(Status());
    EXPECT_TRUE(model().UpToDate());
    EXPECT_EQ(model().GetCurrentRaid()->GetType(), WorldRaid::Type::GREEN_DRAGON);
    EXPECT_EQ(model().TryCount(), 0);
    EXPECT_EQ(listened, std::vector<bool>{true});
    Seconds(10);
    // Ten seconds after the last status, so the caller hears no although nothing went wrong and
    // the status in hand stays usable.
    EXPECT_FALSE(Status());
    EXPECT_EQ(Seen().size(), 1u) << "nothing sent within 30 s";
    EXPECT_TRUE(Status(true));
    EXPECT_EQ(Seen().size(), 2u);
    // Passes the thirty seconds since the forced status too, so an unforced call goes out again.
    Seconds(30);
    EXPECT_TRUE(Status());
    EXPECT_EQ(listened.size(), 3u);
}

// Without an id the callers are refused at once, before any frame runs, while the model waits on
// its own for the id. The result of that later status reaches listeners only.
TEST_F(WorldRaidModelTest, WithoutAPlayerIdTheCallerHearsNoAndOneStatusFollowsTheId)
{
    const std::string id = record.playerId;
    // The id "unknown" counts as having none.
    record.playerId = "unknown";
    std::vector<bool> answers;
    model().GetAllStatus([&](bool ok) { answers.push_back(ok); });
    // A second call while the first is waiting must not start a second wait; the single request
    // below shows that it did not.
    model().GetAllStatus([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    Seconds(12);
    EXPECT_TRUE(Seen().empty());
    record.playerId = id;
    Seconds(5);
    Until([&] { return !listened.empty(); });
    EXPECT_EQ(Seen().size(), 1u) << "one waiting routine";
    EXPECT_EQ(answers.size(), 2u) << "the callers are not called again";
    EXPECT_TRUE(model().UpToDate());
}

// Each case breaks the reply in a different way, and in each the caller hears false, listeners
// hear nothing and the old status stays whole.
TEST_F(WorldRaidModelTest, AStatusThatCannotBeAppliedFailsAndKeepsTheOldOne)
{
    ASSERT_TRUE(Status());
    // The address is compared later, not the contents, so a status rebuilt with equal values would
    // also be noticed.
    WorldRaid* const kept = model().GetWorldRaid();
    Json textRemain = Json::parse(StatusReply({1, 1, 1, 1}));
    // The number as text: it must be refused, not converted.
    textRemain["info"]["raids"]["bdragon"]["remain_sec"] = "1";
    // `seconds` is the game time after which the call gives up; 0 marks replies that fail as soon
    // as they arrive.
    const struct {
        const char* what;
        Answer answer;
        int seconds;
    } cases[]{
        {"no blue raid", {200, StatusReply({1, 1, 1, 1}, "bdragon")}, 0},
        {"a raid without remain_sec", {200, StatusReply({1, 1, 1, 1}, "remain_sec")}, 0},
        {"result 1", {200, Json{{"result", 1}}.dump()}, 0},
        {"a remaining time in text", {200, textRemain.dump()}, 0},
        {"not JSON", {200, "<html>busy</html>"}, 0},
        {"a server error", {500, "{\"result\":0}"}, 0},
        {"silence", {200, std::nullopt}, 15},
    };
    for (const auto& c : cases) {
        Script([&](const Sent&) { return std::optional<Answer>(c.answer); });
        std::vector<bool> answers;
        model().GetAllStatus([&](bool ok) { answers.push_back(ok); }, true);
        if (c.seconds > 0) {
            // Fourteen seconds in, the silent call must still be open; 1.5 s more passes the limit
            // of fifteen.
            Seconds(c.seconds - 1);
            EXPECT_TRUE(answers.empty()) << c.what << ": still waiting";
            Seconds(1.5);
        }
        Until([&] { return !answers.empty(); });
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.what;
        // Still the one entry from the successful status at the start.
        EXPECT_EQ(listened.size(), 1u) << c.what;
        EXPECT_EQ(model().GetWorldRaid(), kept) << c.what;
        EXPECT_EQ(model().GetCurrentRaid()->GetType(), WorldRaid::Type::GREEN_DRAGON) << c.what;
    }
}

// With all raids run out the model keeps asking by itself; the test measures the gaps between
// requests in game time.
TEST_F(WorldRaidModelTest, ARunOutRaidIsAskedAgainOneAtATimeTenSecondsApartAndAMinuteAfterAFailure)
{
    AnswerAll(StatusReply({0, 0, 0, 0}));
    ASSERT_TRUE(Status());
    // The game's clock stands still while a request is in flight, so the gaps are the client's own pauses.
    Until([&] { return Seen().size() >= 4; });
    std::vector<Sent> seen = Seen();
    // Starts with the gap from the second request to the third, as the first request was the
    // test's own.
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_GE(seen[i].at - seen[i - 1].at, 10.0);
        EXPECT_LT(seen[i].at - seen[i - 1].at, 10.5);
    }
    Script([](const Sent&) { return std::optional<Answer>(Answer{500, "{}"}); });
    // Both a count and an index: the next request to arrive, the first one to fail, will be
    // seen[failed].
    const std::size_t failed = Seen().size();
    Until([&] { return Seen().size() >= failed + 2; });
    seen = Seen();
    EXPECT_GE(seen[failed + 1].at - seen[failed].at, 60.0) << "a minute after the failure";
    EXPECT_LT(seen[failed + 1].at - seen[failed].at, 60.5);
    // The answer reaches the model at its next try, up to a minute on. The blue raid then has 100
    // s left, well beyond the 30 s watched for silence.
    AnswerAll(StatusReply({0, 100, 0, 0}));
    Until([&] { return model().GetCurrentRaid()->GetType() == WorldRaid::Type::BLUE_DRAGON; });
    const std::size_t refreshed = Seen().size();
    Seconds(30);
    EXPECT_EQ(Seen().size(), refreshed) << "a raid with time left stops the refresh";
}

TEST_F(WorldRaidModelTest, AnUploadPaysWholeIncomeTimesTheRateAndAFailedOnePaysNothing)
{
    ASSERT_TRUE(Status());
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    const std::int64_t gold = common.Gold.Value();
    const std::int64_t coins = common.Coin.Value();
    const std::vector<Model::HeroStatDesc> team{
        {0, false, false, 10, 20}, {1, true, false, 10, 20}, {24, false, false, 10, 20}};
    // The amounts start at -1 so that an upload that never answered differs from one that paid
    // nothing: their sum would be -3, not 0.
    struct Paid {
        bool ok = false;
        std::int64_t gold = -1, fame = -1, coin = -1;
    };
    // A token is good for one upload, so each accepted one fetches its own first; with `token`
    // false the upload goes out without a fresh one.
    const auto upload = [&](std::int64_t score, int tries, int rate, bool token) {
        if (token) {
            std::optional<bool> got;
            model().RequestBattleToken([&](bool ok) { got = ok; });
            Until([&] { return got.has_value(); });
            EXPECT_TRUE(got.value_or(false));
        }
        std::optional<Paid> paid;
        model().UploadScore(score, tries, rate, team, [&](bool ok, std::int64_t g, std::int64_t f, std::int64_t c) {
            paid = Paid{ok, g, f, c};
        });
        Until([&] { return paid.has_value(); });
        return paid.value_or(Paid{});
    };
    // "gold" 3 at 1.5 gold a second is 4 whole gold; at rate 200 that is 8.
    const Paid doubled = upload(700, 2, 200, true);
    EXPECT_TRUE(doubled.ok);
    EXPECT_EQ(doubled.gold, 8);
    EXPECT_EQ(doubled.fame, 8) << "2 x 2.25 is 4 whole fame, then the same";
    EXPECT_EQ(doubled.coin, 140);
    EXPECT_EQ(model().Score(), 700) << "the service unmasked the score and checked the key";
    EXPECT_EQ(model().TryCount(), 2);
    // "coin" 7 at rate 1000: 7 x 10 x 1000 / 100.
    EXPECT_EQ(upload(50, 10, 1000, true).coin, 700);
    // The second upload adds 3 x 1.5, cut to 4, times 1000 / 100, which is 40 gold.
    EXPECT_EQ(common.Gold.Value() - gold, 8 + 40);
    EXPECT_EQ(common.Coin.Value() - coins, 140 + 700);

    const Paid refused = upload(50, 1, 100, false);
    EXPECT_FALSE(refused.ok) << "the token was used";
    EXPECT_EQ(refused.gold + refused.fame + refused.coin, 0);
    // The sum of the two paid uploads, 140 + 700: the refused one left the balance alone.
    EXPECT_EQ(common.Coin.Value() - coins, 840);

    struct Reply {
        Json btreward;
        bool ok;
        std::int64_t gold;
        std::int64_t coin;
    };
    // A missing amount pays zero and a missing reward is still a success, but an amount in text
    // fails the whole upload: the valid coin beside it is not paid either.
    for (const Reply& r : {Reply{{{"gold", 3}}, true, 4, 0}, Reply{Json(), true, 0, 0},
             Reply{{{"gold", "3"}, {"coin", 1}}, false, 0, 0}}) {
        Json reply{{"result", 0}, {"record", {{"score", 1}, {"ranking", 1}, {"trycount", 1}}}};
        // A null here means that the reply has no such key at all, rather than a key with a null
        // value.
        if (!r.btreward.is_null()) {
            reply["btreward"] = r.btreward;
        }
        AnswerAll(reply.dump());
        // No token is needed, as the script answers and the service never sees the upload.
        const Paid paid = upload(1, 1, 100, false);
        EXPECT_EQ(paid.ok, r.ok) << r.btreward.dump();
        EXPECT_EQ(paid.gold, r.gold) << r.btreward.dump();
        EXPECT_EQ(paid.coin, r.coin) << r.btreward.dump();
    }
}

// The product is capped at the largest 64-bit value before it is divided by 100, so an overflow
// pays that value / 100 instead of wrapping round. NaN and negative amounts pay 0.
TEST(WorldRaidPay, IncomeAndCoinsSaturateAndNonsenseIncomePaysNothing)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // 1.5 x 3 is cut to 4 before the rate doubles it; cutting at the end would give 9.
    EXPECT_EQ(WorldRaidModel::IncomePay(1.5, 3, 200), 8);
    EXPECT_EQ(WorldRaidModel::IncomePay(1e300, 10, 1000), most / 100);
    EXPECT_EQ(WorldRaidModel::IncomePay(std::nan(""), 10, 100), 0);
    EXPECT_EQ(WorldRaidModel::IncomePay(1.0, -5, 100), 0);
    EXPECT_EQ(WorldRaidModel::CoinPay(7, 1000), 700);
    EXPECT_EQ(WorldRaidModel::CoinPay(most / 2, 1000), most / 100);
}

// The ten hours count in whole seconds of play, not wall time. A change asked for too early sends
// nothing and does not call back, unlike a refused status, which answers false.
TEST_F(WorldRaidModelTest, ANicknameChangesTenHoursOfPlayAfterTheLast)
{
    ASSERT_TRUE(Status());
    // The name used before one is chosen: a fixed word and the first seven characters of the
    // player's id.
    EXPECT_EQ(WorldRaidModel::NickName(), "Pebbleton_" + record.playerId.substr(0, 7));
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.WorldRaidNickNameChangeTime.SetValue(100);
    // Cut to 36,099 whole seconds, less the 100 of the last change, this is 35,999 and one short
    // of the 36,000 needed.
    common.TotalPlayTimeInSecond.SetValue(36'099.9);
    bool called = false;
    model().ChangeNickname("Ada", [&](bool) { called = true; });
    Seconds(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(Seen().size(), 1u) << "nothing sent at 35,999 s";
    common.TotalPlayTimeInSecond.SetValue(36'100.5);
    std::optional<bool> changed;
    model().ChangeNickname("Ada", [&](bool ok) { changed = ok; });
    Until([&] { return changed.has_value(); });
    EXPECT_TRUE(changed.value_or(false));
    EXPECT_EQ(WorldRaidModel::NickName(), "Ada");
    // The stamp is in whole seconds too: 36,100.5 is stored as 36,100, and the wait starts afresh.
    EXPECT_EQ(common.WorldRaidNickNameChangeTime.Value(), 36'100);
    EXPECT_FALSE(WorldRaidModel::CanChangeNickname());
}

// The cases sit on both sides of each limit: floor 48 against 49, 119 s against 120 s, and an
// empty against a full stock of tickets.
TEST(WorldRaidTickets, DropAboveFloorFortyEightBelowTheCapacityTwoMinutesAfterTheLast)
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    struct Case {
        int floor;
        double since;
        bool full;
        bool drops;
    };
    for (const Case& c : {Case{48, 500, false, false}, Case{49, 119, false, false}, Case{49, 120, false, true},
             Case{49, 120, true, false}}) {
        Model::CommonStatus::DungeonFloor(0)->SetValue(c.floor);
        common.WorldRaidTicketGetTime.SetValue(1000);
        common.TotalPlayTimeInSecond.SetValue(1000 + c.since);
        // A million is simply more than the capacity, so the test need not know the exact limit.
        common.WorldRaidTicket.SetValue(c.full ? 1'000'000 : 0);
        EXPECT_EQ(WorldRaidModel::CanGetTicket(), c.drops) << c.floor << " " << c.since << " " << c.full;
    }
    common.WorldRaidTicket.SetValue(3);
    // The play time is still 1120 from the last case, 1000 + 120, and becomes the new stamp; with
    // no time passed since then the next ticket has to wait.
    WorldRaidModel::GetTicket(2);
    EXPECT_EQ(common.WorldRaidTicket.Value(), 5);
    EXPECT_EQ(common.WorldRaidTicketGetTime.Value(), 1120);
    EXPECT_FALSE(WorldRaidModel::CanGetTicket()) << "stamped now";
    EXPECT_EQ(WorldRaidModel::GetTicketRatio(), 50);
    common.Reset();
}
