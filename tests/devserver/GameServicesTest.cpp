/*
 * Drives the development server over real HTTP through sign-in, coupons, cloud saves, rankings and
 * the webhook sink, and checks the rate limit, some helpers and an old database file directly. The
 * fixture gives each of its tests a temporary folder, a new database and a server on a free port.
 * Post and Download turn replies into Json, and NewPlayer supplies the ids that As and Upload put
 * into request bodies. Where requests cannot produce a state, a test writes it into the server's
 * database itself.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "devserver/ClientRateLimit.h"
#include "devserver/GameServices.h"
#include "devserver/ServicesServer.h"
#include "devserver/WebhookSink.h"
#include "tests/support/TempDir.h"

using Json = nlohmann::json;

namespace {

const Json Identification{{"app", "zadaradeve"}, {"os", "and"}, {"AppVersion", "1.0.0"}};
// Access ids must be 40 lower-case hex digits; a run of 'a' or 'b' qualifies.
const std::string AccessId(40, 'a');
const std::string OtherAccessId(40, 'b');

class GameServicesTest : public ::testing::Test {
protected:
    // A 200 reply is parsed as JSON; any other comes back as a JSON string holding the plain
    // reason, so a refusal can be compared with a text. With no reply at all the result is null
    // and the test has already failed.
    Json Post(const std::string& path, const Json& body, int expectedStatus = 200)
    {
        const auto result = m_client.Post(path, body.dump(), "application/json");
        EXPECT_TRUE(result) << path;
        if (!result) {
            return {};
        }
        EXPECT_EQ(result->status, expectedStatus) << path << ": " << result->body;
        return result->status == 200 ? Json::parse(result->body) : Json(result->body);
    }

    Json Download(const std::string& accessId, std::int64_t playTime, const std::string& version = "1.0.0")
    {
        const httplib::Params query{{"appName", "zadaradeve"}, {"appVersion", version}, {"accessId", accessId},
            {"token", ""}, {"playTime", std::to_string(playTime)}};
        const auto result = m_client.Get("/prod/save", query, httplib::Headers{});
        EXPECT_TRUE(result && result->status == 200);
        return result && result->status == 200 ? Json::parse(result->body) : Json();
    }

    // Leaving uuid out is what makes the server create a player. Each call uses up part of the
    // client's allowance of new players per minute.
    std::string NewPlayer()
    {
        Json body = Identification;
        body["token"] = "";
        body["country"] = "KR";
        return Post("/sign/sign", body)["uuid"].get<std::string>();
    }

    static Json As(const std::string& uuid, Json body)
    {
        Json merged = Identification;
        merged["uuid"] = uuid;
        // A caller's {} arrives as null, which update would reject with an exception. The body is
        // merged last, so its fields win over the identification.
        if (body.is_object()) {
            merged.update(body);
        }
        return merged;
    }

    static Json Upload(
        const std::string& uuid, std::int64_t playTime, const std::string& force, const std::string& bytes = "AAEC")
    {
        Json body = As(uuid, Json::object());
        body.update(Json{{"accessId", AccessId}, {"playTime", playTime}, {"maxLevel", 12}, {"force", force},
            {"bytes", bytes}, {"token", ""}});
        return body;
    }

    // Declaration order matters: the server opens its file in the folder and the client needs the
    // server's port. Destruction runs backwards, so the folder goes after the server is done with
    // it.
    TestSupport::TempDir m_dir;
    Devserver::ServicesServer m_server{m_dir.Path() / "services.db", 0};
    httplib::Client m_client{"127.0.0.1", m_server.Port()};
};

} // namespace

TEST_F(GameServicesTest, SignInMakesAPlayerOnceAndAnswersTheServerClockAndBannerSettings)
{
    Json body = Identification;
    body.update(Json{{"token", "t"}, {"country", "KR"}});
    const Json first = Post("/sign/sign", body);
    const std::string uuid = first["uuid"].get<std::string>();
    EXPECT_EQ(uuid.size(), 32u);
    EXPECT_TRUE(first["time"].is_number_integer());
    EXPECT_GT(first["time"].get<std::int64_t>(), 1'600'000'000);
    for (const char* key : {"purchased", "admob_ingame_for_free_user", "bigbanner_ingame_for_free_user",
             "package_ingame_show_free_user", "admob_startup_for_free_user", "bigbanner_startup_for_free_user"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    // The same request with the id added must return that id and not a second player.
    body["uuid"] = uuid;
    EXPECT_EQ(Post("/sign/sign", body)["uuid"], uuid);
    EXPECT_TRUE(m_server.Database().IsPlayer(uuid));
}

TEST_F(GameServicesTest, RefusesMalformedAndOversizedRequestsWithAReason)
{
    const std::string uuid = NewPlayer();
    const Json sign = As(uuid, {{"token", ""}, {"country", "KR"}});
    struct Case {
        std::string path;
        std::string body;
        std::string type;
        int status;
        std::string reason;
    };
    // The body is taken by value, so each case starts from an untouched valid request and differs
    // in one field, which ties the reason to that field.
    const auto with = [](Json body, const std::string& key, Json value) {
        body[key] = std::move(value);
        return body.dump();
    };
    const auto without = [](Json body, const std::string& key) {
        body.erase(key);
        return body.dump();
    };
    // Spaces after a JSON value are still valid JSON, so appending these to a good request leaves
    // size as its only fault.
    const std::string big(Devserver::GameServices::SmallBodyLimit + 1, ' ');
    // INT64_MAX passes the type and sign checks, so only the comparison with the account's age can
    // refuse it. The id with quotes must be looked up as plain text and simply be unknown. A
    // request without an id gets another reason than one with a wrong id.
    const std::vector<Case> cases{
        {"/sign/sign", sign.dump(), "text/plain", 415, "expected application/json"},
        {"/sign/sign", sign.dump(), "application/jsonx", 415, "expected application/json"},
        {"/sign/sign", "{\"app\":", "application/json", 400, "body is not JSON"},
        {"/sign/sign", "[1]", "application/json", 400, "body is not a JSON object"},
        {"/sign/sign", sign.dump() + big, "application/json", 413, "request too large"},
        {"/sign/sign", without(sign, "app"), "application/json", 400, "missing app"},
        {"/sign/sign", with(sign, "app", "other"), "application/json", 400, "unknown app"},
        {"/sign/sign", with(sign, "AppVersion", 1), "application/json", 400, "AppVersion must be a text"},
        {"/sign/sign", with(sign, "token", Json::array()), "application/json", 400, "token must be a text"},
        {"/sign/sign", with(sign, "country", std::string(300, 'K')), "application/json", 400, "country is too long"},
        {"/sign/sign", with(sign, "uuid", "nobody"), "application/json", 403, "unknown player id"},
        {"/sign/sign", with(sign, "uuid", "x' OR '1'='1"), "application/json", 403, "unknown player id"},
        {"/sign/coupon", with(Identification, "CouponCode", "A"), "application/json", 403, "a player id is needed"},
        {"/sign/coupon", As(uuid, {{"CouponCode", 5}}).dump(), "application/json", 400, "CouponCode must be a text"},
        {"/sign/hasautoreward", Identification.dump(), "application/json", 403, "a player id is needed"},
        {"/prod/save", with(Upload(uuid, 1, "0"), "accessId", "ABC"), "application/json", 400,
            "accessId must be 40 lower-case hex digits"},
        {"/prod/save", with(Upload(uuid, 1, "0"), "playTime", -1), "application/json", 400,
            "playTime must not be negative"},
        {"/prod/save", with(Upload(uuid, 1, "0"), "playTime", 1.5), "application/json", 400,
            "playTime must be an integer"},
        {"/prod/save", Upload(uuid, 1, "yes").dump(), "application/json", 400, "force must be \"0\" or \"1\""},
        {"/prod/save", Upload(uuid, 1, "0", "not base64!").dump(), "application/json", 400, "bytes must be Base64"},
        {"/prod/save", without(Upload(uuid, 1, "0"), "uuid"), "application/json", 403, "a player id is needed"},
        {"/prod/save", Upload(uuid, INT64_MAX, "0").dump(), "application/json", 400,
            "playTime is longer than the player's account has existed"},
    };
    for (const Case& c : cases) {
        const auto result = m_client.Post(c.path, c.body, c.type);
        ASSERT_TRUE(result) << c.reason;
        EXPECT_EQ(result->status, c.status) << c.reason;
        EXPECT_EQ(result->body, c.reason);
    }
    const auto huge = m_client.Post(
        "/prod/save", std::string(Devserver::GameServices::SaveBodyLimit + 10, ' '), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    const auto badQuery = m_client.Get("/prod/save?appName=zadaradeve&appVersion=1&token=&playTime=1");
    ASSERT_TRUE(badQuery);
    EXPECT_EQ(badQuery->status, 400);
    EXPECT_EQ(badQuery->body, "missing accessId");
    // "1x" begins with a number but is not one; reading just the leading digits would let it
    // through as 1.
    const auto badTime
        = m_client.Get("/prod/save?appName=zadaradeve&appVersion=1&token=&playTime=1x&accessId=" + AccessId);
    ASSERT_TRUE(badTime);
    EXPECT_EQ(badTime->status, 400);
    // Nothing refused made a player.
    EXPECT_FALSE(m_server.Database().IsPlayer("x' OR '1'='1"));
}

TEST_F(GameServicesTest, CouponsPayOncePerPlayerAndServerRewardsOnlyTheirPlayer)
{
    const std::string alice = NewPlayer();
    const std::string bob = NewPlayer();
    m_server.Database().AddCoupon("WELCOME", R"({"MagicStone":100})");
    // A server reward is redeemed like a coupon: the returned key is the code, valid for alice
    // alone.
    const std::string key = m_server.Database().AddServerReward(alice, R"({"Gold":5})");

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Post("/sign/coupon", As(alice, {{"CouponCode", "WELCOME"}})), (Json{{"MagicStone", 100}, {"result", 1}}));
    EXPECT_EQ(Post("/sign/coupon", As(alice, {{"CouponCode", "WELCOME"}})), (Json{{"result", 0}}));
    EXPECT_EQ(Post("/sign/coupon", As(bob, {{"CouponCode", "WELCOME"}}))["result"], 1);
    EXPECT_EQ(Post("/sign/coupon", As(bob, {{"CouponCode", "NOSUCH"}})), (Json{{"result", 0}}));

    EXPECT_EQ(Post("/sign/hasautoreward", As(bob, {})), (Json{{"hasReward", 0}}));
    EXPECT_EQ(Post("/sign/hasautoreward", As(alice, {})), (Json{{"hasReward", 1}}));
    // Listing does not use the reward up: the key can still be redeemed below, and redeeming is
    // what clears hasReward.
    EXPECT_EQ(Post("/sign/autoreward", As(alice, {})), (Json{{"rewards", {key}}}));
    // Bob's refused try must leave the reward for alice.
    EXPECT_EQ(Post("/sign/coupon", As(bob, {{"CouponCode", key}})), (Json{{"result", 0}}));
    EXPECT_EQ(Post("/sign/coupon", As(alice, {{"CouponCode", key}})), (Json{{"Gold", 5}, {"result", 1}}));
    EXPECT_EQ(Post("/sign/hasautoreward", As(alice, {})), (Json{{"hasReward", 0}}));
    EXPECT_EQ(Post("/sign/autoreward", As(alice, {})), (Json{{"rewards", Json::array()}}));
}

TEST_F(GameServicesTest, CloudSaveAnswersEveryResultWhenItsConditionHolds)
{
    const std::string uuid = NewPlayer();
    EXPECT_EQ(Download(AccessId, 0), (Json{{"result", -1}}));
    EXPECT_EQ(Post("/prod/save", Upload(uuid, 100, "0")), (Json{{"result", 0}}));
    // A shorter game does not overwrite a longer one unless forced.
    EXPECT_EQ(Post("/prod/save", Upload(uuid, 50, "0", "AAAA")), (Json{{"result", -2}}));
    EXPECT_EQ(Download(AccessId, 0)["bytes"], "AAEC");
    // Forced, so 60 replaces 100; from here on the stored play time is 60.
    EXPECT_EQ(Post("/prod/save", Upload(uuid, 60, "1", "AAAA")), (Json{{"result", 0}}));

    // The save is served to a game that has played up to 60; at 61 the asking game is ahead of it
    // and gets -3.
    EXPECT_EQ(Download(AccessId, 60), (Json{{"result", 0}, {"bytes", "AAAA"}}));
    EXPECT_EQ(Download(AccessId, 61), (Json{{"result", -3}}));
    // Another access id never sees this save.
    EXPECT_EQ(Download(OtherAccessId, 0), (Json{{"result", -1}}));
    // Stored by a newer game than the one asking.
    EXPECT_EQ(Download(AccessId, 0, "0.9.9"), (Json{{"result", -1}}));
    // A stored image that cannot be served.
    m_server.Database().PutSave(OtherAccessId, {10, 1, "1.0.0", "%%%", ""});
    // For an upload -2 means the stored game is longer; for a download it means the stored bytes
    // are unusable. PutSave gets them in because it skips the Base64 check of the upload path.
    EXPECT_EQ(Download(OtherAccessId, 0), (Json{{"result", -2}}));
}

TEST_F(GameServicesTest, ACloudSaveBelongsToThePlayerWhoStoredItFirst)
{
    const std::string owner = NewPlayer();
    const std::string other = NewPlayer();
    EXPECT_EQ(Post("/prod/save", Upload(owner, 100, "0")), (Json{{"result", 0}}));
    // Neither a longer game nor a forced one of another player replaces it.
    EXPECT_EQ(Post("/prod/save", Upload(other, 5000, "0", "AAAA"), 403), Json("this save belongs to another player"));
    EXPECT_EQ(Post("/prod/save", Upload(other, 5000, "1", "AAAA"), 403), Json("this save belongs to another player"));
    EXPECT_EQ(Download(AccessId, 0)["bytes"], "AAEC");
    // 200 is longer than the owner's 100 but shorter than 5000, so this would answer -2 if a
    // refused upload had been stored.
    EXPECT_EQ(Post("/prod/save", Upload(owner, 200, "0", "AAAA")), (Json{{"result", 0}}));

    // A save kept before saves had owners goes to the first player who uploads to it.
    m_server.Database().PutSave(OtherAccessId, {10, 1, "1.0.0", "AAEC", ""});
    // 20 beats the stored 10, so the unforced claim is not turned down for being shorter.
    Json claim = Upload(other, 20, "0");
    claim["accessId"] = OtherAccessId;
    EXPECT_EQ(Post("/prod/save", claim), (Json{{"result", 0}}));
    EXPECT_EQ(m_server.Database().FindSave(OtherAccessId)->Owner, other);
}

TEST_F(GameServicesTest, JsonBodiesAreKnownByTheirExactMediaType)
{
    const struct {
        const char* type;
        bool json;
    } cases[] = {
        {"application/json", true},
        {"application/json; charset=utf-8", true},
        {"Application/JSON", true},
        {" application/json ;charset=utf-8", true},
        {"application/jsonx", false},
        {"application/json-patch+json", false},
        {"text/json", false},
        {"", false},
    };
    // Case, surrounding spaces and parameters are ignored, but the type must match whole: a prefix
    // test would accept "application/jsonx" and "application/json-patch+json".
    for (const auto& c : cases) {
        EXPECT_EQ(Devserver::IsJsonMediaType(c.type), c.json) << c.type;
    }
}

TEST_F(GameServicesTest, OneClientMakesOnlySoManyNewPlayersAMinuteAndKnownPlayersStillSignIn)
{
    std::string last;
    // Uses up the whole allowance, so the next new player is refused. The fixture's new server
    // starts the count at zero, and the loop has to finish within the minute.
    for (std::size_t i = 0; i < Devserver::GameServices::NewPlayersPerMinute; ++i) {
        last = NewPlayer();
    }
    Json fresh = Identification;
    fresh.update(Json{{"token", ""}, {"country", "KR"}});
    EXPECT_EQ(Post("/sign/sign", fresh, 429), Json("too many new players from this client; try again later"));
    // A known id creates no player, so the used-up allowance does not stop it.
    EXPECT_EQ(Post("/sign/sign", As(last, {{"token", ""}, {"country", "KR"}}))["uuid"], last);
}

TEST(ClientRateLimitTest, CountsEachClientOverItsOwnSlidingWindow)
{
    Devserver::ClientRateLimit limit(2, 60);
    EXPECT_TRUE(limit.Allow("a", 100));
    EXPECT_TRUE(limit.Allow("a", 130));
    // At 159 the event of 100 is 59 old and still counts, which makes two with 130. At 160 it is
    // exactly 60 old and no longer counts.
    EXPECT_FALSE(limit.Allow("a", 159));
    EXPECT_TRUE(limit.Allow("b", 159));
    // The first event has left the window; the refused one was never counted.
    EXPECT_TRUE(limit.Allow("a", 160));
    // 130 is 59 old here, so together with 160 it fills the window; at 190 it drops out.
    EXPECT_FALSE(limit.Allow("a", 189));
    EXPECT_TRUE(limit.Allow("a", 190));
}

TEST(GameServicesHelpers, Base64AndVersionsAndRewards)
{
    std::size_t size = 0;
    // Four characters hold three bytes and each "=" takes one away: "AA==" gives 3 - 2 = 1.
    EXPECT_TRUE(Devserver::IsBase64("AAEC", size));
    EXPECT_EQ(size, 3u);
    EXPECT_TRUE(Devserver::IsBase64("AA==", size));
    EXPECT_EQ(size, 1u);
    // In turn: empty, a length that is no multiple of four, padding followed by data twice, three
    // padding signs, and a line break.
    for (const std::string bad : {"", "AAE", "A=AA", "AA=A", "A===", "AA\nA"}) {
        EXPECT_FALSE(Devserver::IsBase64(bad, size)) << bad;
    }
    // Parts are compared as numbers, since as text "1.10" would sort before "1.9". A part that is
    // absent counts as 0, so "1.0" equals "1".
    EXPECT_EQ(Devserver::CompareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(Devserver::CompareVersions("1.0", "1"), 0);
    EXPECT_EQ(Devserver::CompareVersions("0.9.9", "1.0.0"), -1);
    // An accepted reward comes back as compact JSON; its values may be whole numbers or texts.
    EXPECT_EQ(Devserver::CheckReward(R"({ "Gold" : 5, "Store_3_set": "1" })"), R"({"Gold":5,"Store_3_set":"1"})");
    // In turn: not an object, a nested value, a fraction, the name "result" that replies use
    // themselves, and text that is no JSON.
    for (const std::string bad : {"[1]", "{\"Gold\":{}}", "{\"Gold\":1.5}", "{\"result\":1}", "nope"}) {
        EXPECT_THROW(Devserver::CheckReward(bad), std::invalid_argument) << bad;
    }
}

TEST_F(GameServicesTest, TheWebhookSinkKeepsEachChannelsPostsInOrderAndRefusesBadOnes)
{
    const Json first{{"username", "a"}, {"text", "say \"hi\""}};
    const Json second{{"username", "b"}};
    for (const Json& body : {first, second}) {
        const auto result = m_client.Post("/webhook/MacroUsers", body.dump(), "application/json; charset=utf-8");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, "ok");
    }
    // A post to a second channel, which must not show up in the MacroUsers list below.
    ASSERT_TRUE(m_client.Post("/webhook/Other", Json{{"x", 1}}.dump(), "application/json"));

    struct Case {
        std::string path;
        std::string body;
        std::string type;
        int status;
    };
    // The last two have channel names the sink does not take: one holds a space once %20 is
    // decoded, the other is 65 letters long.
    const std::vector<Case> refused{
        {"/webhook/MacroUsers", "[1]", "application/json", 400},
        {"/webhook/MacroUsers", "{\"a\":", "application/json", 400},
        {"/webhook/MacroUsers", "{}", "text/plain", 415},
        {"/webhook/MacroUsers", std::string(Devserver::WebhookSink::BodyLimit + 1, ' '), "application/json", 413},
        {"/webhook/bad%20name", "{}", "application/json", 404},
        {"/webhook/" + std::string(65, 'a'), "{}", "application/json", 404},
    };
    for (const Case& c : refused) {
        const auto result = m_client.Post(c.path, c.body, c.type);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path << " " << c.body.substr(0, 20);
    }

    const auto kept = m_client.Get("/webhook/MacroUsers");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::parse(kept->body), (Json{{"posts", {first, second}}}));
    EXPECT_EQ(m_server.WebhookUrl("MacroUsers"), m_server.BaseUrl() + "/webhook/MacroUsers");
}

TEST(ServicesDatabaseTest, AFileOfTheOlderLayoutOpensWithItsRowsKept)
{
    const TestSupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / "old.db";
    {
        // The scope ends with the file closed again before ServicesDatabase opens it. These tables
        // have no column for when a player joined or who owns a save.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                      "CREATE TABLE players (uuid TEXT PRIMARY KEY, token TEXT NOT NULL, country TEXT NOT NULL);"
                      "INSERT INTO players VALUES ('P1', '', 'KR');"
                      "CREATE TABLE cloud_saves (access_id TEXT PRIMARY KEY, play_time INTEGER NOT NULL,"
                      " max_level INTEGER NOT NULL, app_version TEXT NOT NULL, bytes TEXT NOT NULL);"
                      "INSERT INTO cloud_saves VALUES ('a', 10, 2, '1.0.0', 'AAEC');",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    Devserver::ServicesDatabase database(file);
    EXPECT_TRUE(database.IsPlayer("P1"));
    // Rows from before those columns read as 0 here and as an empty owner below, which leaves the
    // save open to be claimed.
    EXPECT_EQ(database.PlayerSince("P1"), 0);
    const auto save = database.FindSave("a");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Bytes, "AAEC");
    EXPECT_EQ(save->Owner, "");
}

TEST_F(GameServicesTest, RankingsKeepEachPlayersBestScorePerBoardAndCountTheGreaterOnes)
{
    const std::string first = NewPlayer();
    const std::string second = NewPlayer();
    const std::string third = NewPlayer();
    // The ranking in a reply is the number of players on that board whose best score is greater,
    // so 0 is the top.
    const auto rank = [this](const std::string& uuid, std::int64_t score, const std::string& board = "dungeon") {
        return Post("/prod/" + board, As(uuid, Json{{"score", score}}));
    };
    EXPECT_EQ(rank(first, 120), (Json{{"result", 0}, {"ranking", 0}}));
    EXPECT_EQ(rank(second, 200)["ranking"], 0);
    EXPECT_EQ(rank(third, 120)["ranking"], 1) << "an equal score is not greater";
    // Seen from the kept 120 one score, 200, is greater; seen from 50 it would be two.
    EXPECT_EQ(rank(first, 50)["ranking"], 1) << "a worse post keeps the best, 120";
    EXPECT_EQ(rank(first, 7, "tower")["ranking"], 0) << "each board counts its own scores";

    const auto query = [this](const std::string& board, const std::string& score) {
        const auto result = m_client.Get("/prod/" + board + "?score=" + score);
        EXPECT_TRUE(result);
        return result ? std::make_pair(result->status, result->body) : std::make_pair(0, std::string());
    };
    // A query counts without posting a score: above 119 lie 120, 200 and 120, so 3, and above 120
    // only 200. Comparing whole texts works because nlohmann::json writes names in sorted order.
    EXPECT_EQ(query("dungeon", "119"), std::make_pair(200, std::string(R"({"ranking":3,"result":0})")));
    EXPECT_EQ(query("dungeon", "120").second, R"({"ranking":1,"result":0})");
    EXPECT_EQ(query("tower", "0").second, R"({"ranking":1,"result":0})");
    // "%2B3" arrives as "+3", which a lenient number parser would take; the last value is a whole
    // number but too large.
    for (const std::string bad : {"", "-1", "1.5", "12a", "%2B3", "99999999999"}) {
        EXPECT_EQ(query("dungeon", bad), std::make_pair(400, std::string("score must be a non-negative integer")))
            << bad;
    }
    EXPECT_EQ(query("dungeon", "5&x=1").first, 200);
    EXPECT_EQ(m_client.Get("/prod/dungeon")->body, "missing score");

    EXPECT_EQ(Post("/prod/dungeon", As(first, Json{{"score", -3}}), 400), "score must not be negative");
    EXPECT_EQ(Post("/prod/dungeon", As(first, Json{{"score", 1.5}}), 400), "score must be an integer");
    EXPECT_EQ(Post("/prod/dungeon", As(first, Json{{"score", "110"}}), 400), "score must be an integer");
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds, and must
    // be refused and not wrap round to 0.
    EXPECT_EQ(Post("/prod/dungeon", As(first, Json{{"score", 4294967296}}), 400), "score is too large");
    EXPECT_EQ(Post("/prod/dungeon", As("NOBODY", Json{{"score", 500}}), 403), "unknown player id");
    EXPECT_EQ(
        Post("/prod/dungeon", Json{{"app", "zadaradeve"}, {"os", "and"}, {"AppVersion", "1"}, {"score", 500}}, 403),
        "a player id is needed");
    EXPECT_EQ(
        Post("/prod/tower", As(first, Json{{"score", 1}, {"pad", std::string(9000, 'x')}}), 413), "request too large");
    // The count would be 4 if the 500 sent for NOBODY had been kept.
    EXPECT_EQ(query("dungeon", "0").second, R"({"ranking":3,"result":0})") << "nothing refused was kept";
}
