/*
 * Drives the raid services over HTTP, against a server whose database lies in a temporary folder.
 * The server's clock reads a number that the tests set, so raids start, end and pay without
 * waiting. A try has a fixed order: ask for a token, mask the score with it, make a key over the
 * masked score, post the upload. A refusal still has HTTP status 200 and shows as a `result` of 1,
 * so the sending helpers check the status and the tests check `result`.
 */
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/RaidBoard.h"
#include "devserver/ServicesServer.h"
#include "platform/crypto/RaidWire.h"
#include "tests/support/TempDir.h"

using Json = nlohmann::json;

namespace {

// Four raids of 1000 s each from second 0, so second 4'000'010 is 10 s into a green raid; three made-up players.
Devserver::RaidSettings Settings()
{
    Devserver::RaidSettings settings;
    settings.lengthSeconds = {1000, 1000, 1000, 1000};
    // A raid that ended less than 100 s ago is still being calculated; from the 100th second on
    // its reward can be fetched.
    settings.calcSeconds = 100;
    settings.scoreCeilingPerTry = 1000;
    settings.simulatedPlayers = 3;
    settings.topRankers = 5;
    return settings;
}

class RaidServicesTest : public ::testing::Test {
protected:
    RaidServicesTest() { Restart(); }

    // The services stop and start again on the same database.
    void Restart()
    {
        // The client is built anew after each start, as it is tied to the port it was made with
        // and the server is asked for its port only once it exists.
        m_client.reset();
        m_server.reset();
        m_server.emplace(m_dir.Path() / "services.db", 0, 0, Settings());
        // The clock reads `now` at each call, so a test moves time by assigning to it, also after
        // a restart.
        m_server->Raid().SetClock([this] { return now.load(); });
        m_client.emplace("127.0.0.1", m_server->Port());
        // The player is made on the first start alone; later starts must find the same player in
        // the database.
        if (uuid.empty()) {
            uuid = m_server->Database().NewPlayer("", "KR", 0);
        }
    }

    Json Get(const std::string& call, httplib::Params query = {}, const std::string& player = "")
    {
        query.emplace("app", "zadaradeve");
        query.emplace("uuid", player.empty() ? uuid : player);
        query.emplace("locale", "KR");
        const auto result = m_client->Get("/prod/raid/world/" + call, query, httplib::Headers{});
        EXPECT_TRUE(result && result->status == 200) << call;
        return result ? Json::parse(result->body) : Json();
    }
    Json Post(const std::string& target, const std::string& body)
    {
        const auto result = m_client->Post(target, body, "application/json");
        EXPECT_TRUE(result && result->status == 200) << target;
        return result ? Json::parse(result->body) : Json();
    }
    Json Body(Json members, const std::string& player = "")
    {
        Json body{{"app", "valorkeep"}, {"os", "and"}, {"AppVersion", "1.0.0"},
            {"uuid", player.empty() ? uuid : player}, {"locale", "KR"}};
        // `update` lets the given members replace the common ones, so {"os", "ios"} changes the
        // system and leaves the rest as it is.
        body.update(members);
        return body;
    }
    std::int64_t Token(const std::string& raid = "gdragon")
    {
        const Json reply = Get("battle", {{"raid_name", raid}});
        EXPECT_EQ(reply["result"], 0) << reply.dump();
        return reply.value("token", std::int64_t{0});
    }
    // An upload of `score` as the game makes it, with its key `minutesOff` minutes away from the service's clock.
    Json Upload(std::int64_t token, std::int64_t score, int tries = 1, std::int64_t minutesOff = 0)
    {
        // The key is made over the masked score, not the plain one, so masking comes first and
        // uses the same token.
        const std::int64_t wire = Platform::RaidWire::MaskScore(score, token);
        const std::int64_t key = Platform::RaidWire::Key(
            uuid, wire, tries, token, Platform::RaidWire::Minute(now) + minutesOff, Devserver::RaidBoard::Sha1);
        // The key does not cover the heroes, so a test can change them afterwards and still reach
        // the checks on heroes.
        Json heroes = Json::array();
        for (int i = 0; i < 3; ++i) {
            heroes.push_back({{"Class", i}, {"Grade", 0}, {"Damage", 100}, {"HP", 200}});
        }
        return Body({{"score", wire}, {"key", key}, {"try_cnt", tries}, {"gem", 5}, {"cgem", 0}, {"cloud_id", ""},
            {"code", "empty"}, {"heros", heroes}});
    }

    // Atomic because the server calls the clock from threads of its own while the test sets it.
    // Declared before the server, so it is destroyed after it and the clock never reads a dead
    // value.
    std::atomic<std::int64_t> now{4'000'010};

    std::string uuid;

private:
    TestSupport::TempDir m_dir;
    std::optional<Devserver::ServicesServer> m_server;
    std::optional<httplib::Client> m_client;
};

} // namespace

TEST_F(RaidServicesTest, AGoodTryIsTokenUploadRecordAndTopRankersWithItsTeam)
{
    // At 10 s into the green raid 1000 - 10 = 990 s remain. Gold, the last raid of the turn
    // before, ended at second 4'000'000 and has 90 s of calculation left.
    const Json info = Get("getinfo")["info"];
    EXPECT_EQ(info["raids"]["gdragon"], (Json{{"has_reward", 0}, {"remain_sec", 990}}));
    EXPECT_EQ(info["raids"]["bdragon"]["remain_sec"], 0);
    EXPECT_EQ(info["raids"]["ydragon"]["calc"], 1) << "the gold raid ended 10 s ago";
    EXPECT_EQ(info["records"], (Json{{"score", 0}, {"ranking", -1}, {"trycount", 0}}));
    EXPECT_EQ(info["nick"], "");
    EXPECT_TRUE(info["rewards"]["ranking"].is_object() && info["rewards"]["try"].is_object());

    const std::int64_t token = Token();
    EXPECT_GT(token, 0);
    EXPECT_LE(token, 2147483647);
    const Json uploaded = Post("/prod/raid/world/battle", Upload(token, 700, 2).dump());
    EXPECT_EQ(uploaded["result"], 0) << uploaded.dump();
    // Places count from 1, as the reward rows do: the only player so far is first.
    EXPECT_EQ(uploaded["record"], (Json{{"score", 700}, {"ranking", 1}, {"trycount", 2}}));
    EXPECT_EQ(Get("getinfo")["info"]["records"]["ranking"], 1);
    EXPECT_EQ(uploaded["btreward"], (Json{{"gold", 60}, {"fame", 60}, {"coin", 1}}));
    // The repeat goes to the `dev` path and is refused as well, so both paths share the record of
    // used tokens.
    EXPECT_EQ(Post("/dev/raid/world/battle", Upload(token, 700, 2).dump())["result"], 1) << "one upload per token";

    EXPECT_EQ(Post("/prod/raid/world/nick", Body({{"nick", "Ada"}}).dump())["nick"], "Ada");
    // Green still runs, with 10 s left, but the made-up players have had time for their tries.
    now = 4'000'990;
    const Json rankers = Get("highranker", {{"raid_name", "gdragon"}})["rankers"];
    ASSERT_EQ(rankers.size(), 4u) << "the player and the three made-up players, who have tried by now";
    // The made-up scores are not known here, so the row is found by nickname. It counts from 0 and
    // is sent as `ranking` below, unlike the places in a record.
    std::size_t row = 0;
    while (row < rankers.size() && rankers[row]["nick"] != "Ada") {
        ++row;
    }
    ASSERT_LT(row, rankers.size());
    EXPECT_EQ(rankers[row]["score"], 700);
    const Json stat = Get("rankerstat", {{"raid_name", "gdragon"}, {"ranking", std::to_string(row)}});
    EXPECT_EQ(stat["nickname"], "Ada");
    EXPECT_EQ(stat["heros"].size(), 3u);
    EXPECT_EQ(Get("getinfo")["info"]["records"]["score"], 700);

    // Whatever the server held in memory is gone now. `now` stays, so the same raid runs; `row`
    // still names the player only if the made-up players score the same after a restart.
    Restart();
    const Json kept = Get("getinfo")["info"];
    EXPECT_EQ(kept["records"]["score"], 700) << "kept in the database";
    EXPECT_EQ(kept["nick"], "Ada");
    EXPECT_EQ(Get("rankerstat", {{"raid_name", "gdragon"}, {"ranking", std::to_string(row)}})["heros"].size(), 3u);
}

// Runs a table of requests against one server and one player, with the clock fixed at 10 s into
// the green raid. Several limits are tried from both sides: a key 2 minutes off is accepted, one 3
// minutes off is refused.
TEST_F(RaidServicesTest, RequestsOutOfShapeOrAgainstTheRaidsAreRefused)
{
    const std::string unknown(32, 'f');
    struct Case {
        const char* what;
        // Makes the request from a fresh token; returns the reply.
        std::function<Json(std::int64_t)> send;
        int result;
    };
    // Makes a case that sends a good upload with one change, applied after the key is made. The
    // returned function holds copies of the arguments, since it runs after this call has ended.
    const auto upload = [this](std::function<void(Json&)> change, std::int64_t score = 10, int tries = 1,
                            std::int64_t minutesOff = 0) {
        return [=, this](std::int64_t token) {
            Json body = Upload(token, score, tries, minutesOff);
            change(body);
            return Post("/prod/raid/world/battle", body.dump());
        };
    };
    const auto same = [](Json&) {};
    const auto hero = [](const char* key, Json value) { return [=](Json& body) { body["heros"][0][key] = value; }; };
    const std::vector<Case> cases{
        {"an unknown player", [&](std::int64_t) { return Get("getinfo", {}, unknown); }, 1},
        {"another system",
            [&](std::int64_t) {
                return Post("/prod/raid/world/nick", Body({{"nick", "Bo"}, {"os", "ios"}}).dump());
            },
            1},
        {"an unknown raid",
            [&](std::int64_t) {
                return Get("battle", {{"raid_name", "xdragon"}});
            },
            1},
        {"a raid not running",
            [&](std::int64_t) {
                return Get("battle", {{"raid_name", "bdragon"}});
            },
            1},
        {"a body that is not JSON", [&](std::int64_t) { return Post("/prod/raid/world/battle", "{\"score\":"); }, 1},
        {"a score as text", upload([](Json& b) { b["score"] = "10"; }), 1},
        {"a key 2 minutes off", upload(same, 10, 1, 2), 0},
        {"a key 3 minutes off", upload(same, 10, 1, -3), 1},
        {"try_cnt 2", upload(same, 10, 2), 0},
        {"try_cnt 3", upload(same, 10, 3), 1},
        {"two heroes", upload([](Json& b) { b["heros"].erase(0); }), 1},
        {"53 heroes", upload([](Json& b) {
             while (b["heros"].size() < 53) {
                 b["heros"].push_back(b["heros"][0]);
             }
         }),
            1},
        {"class 22", upload(hero("Class", 22)), 1},
        {"class 31", upload(hero("Class", 31)), 1},
        {"class 30", upload(hero("Class", 30)), 0},
        {"grade 2", upload(hero("Grade", 2)), 1},
        {"an SS-class hero of grade 1", upload([](Json& b) {
             // Class and grade are set together, as it is the pair that is refused; a damage and
             // HP of 1 are within the limits.
             b["heros"][0] = {{"Class", 25}, {"Grade", 1}, {"Damage", 1}, {"HP", 1}};
         }),
            1},
        {"grade 11", upload(hero("Grade", 11)), 0},
        {"damage over 9e16", upload(hero("Damage", 90'000'000'000'000'001)), 1},
        {"HP below 0", upload(hero("HP", -1)), 1},
        {"a score below 0", upload(same, -1), 1},
        {"a score over the ceiling of one try", upload(same, 1001), 1},
        {"a score at the ceiling of ten tries", upload(same, 10'000, 10), 0},
        {"an unknown player's upload", upload([&](Json& b) { b["uuid"] = unknown; }), 1},
        {"an empty nickname",
            [&](std::int64_t) {
                return Post("/prod/raid/world/nick", Body({{"nick", ""}}).dump());
            },
            1},
        {"17 characters",
            [&](std::int64_t) {
                return Post("/prod/raid/world/nick", Body({{"nick", std::string(17, 'a')}}).dump());
            },
            1},
        {"16 two-byte characters",
            [&](std::int64_t) {
                // Sixteen times the two UTF-8 bytes of one letter makes 32 bytes. That is accepted
                // where 17 plain letters are not, so the length is counted in characters, not
                // bytes.
                std::string nick;
                for (int i = 0; i < 16; ++i) {
                    nick += "\xC3\x84";
                }
                return Post("/prod/raid/world/nick", Body({{"nick", nick}}).dump());
            },
            0},
        {"a control code",
            [&](std::int64_t) {
                // Writing the JSON turns the tab into an escape, so the body parses and the
                // nickname itself is what gets refused.
                return Post("/prod/raid/world/nick", Body({{"nick", "A\tB"}}).dump());
            },
            1},
        {"a ranker row past the list",
            [&](std::int64_t) {
                return Get("rankerstat", {{"raid_name", "gdragon"}, {"ranking", "5"}});
            },
            1},
        {"a reward of a raid not tried",
            [&](std::int64_t) {
                return Get("reward", {{"raid_name", "rdragon"}});
            },
            1},
    };
    for (const Case& c : cases) {
        // An accepted upload uses up its token, so each case gets a fresh one; cases that need
        // none ignore it.
        const Json reply = c.send(Token());
        EXPECT_EQ(reply["result"], c.result) << c.what << ": " << reply.dump();
        if (c.result == 1) {
            EXPECT_TRUE(reply["reason"].is_string()) << c.what;
        }
    }
}

// Follows the green raid past its end: it runs until second 4'001'000, is calculated until
// 4'001'100 and pays from that second on, once.
TEST_F(RaidServicesTest, TheRaidsTurnAndAFinishedRaidTriedPaysOneClaimOnceCalculated)
{
    const std::int64_t greenToken = Token();
    ASSERT_EQ(Post("/prod/raid/world/battle", Upload(greenToken, 40).dump())["result"], 0);
    // Taken while green runs but sent during blue, to show that a token ends with its raid.
    // `Upload` makes the key from the present minute, so the later refusal is not due to an old
    // key.
    const std::int64_t spare = Token();

    now = 4'001'005;
    Json raids = Get("getinfo")["info"]["raids"];
    EXPECT_EQ(raids["gdragon"], (Json{{"calc", 1}, {"has_reward", 0}, {"remain_sec", 0}}));
    EXPECT_EQ(raids["bdragon"]["remain_sec"], 995);
    EXPECT_EQ(Get("battle", {{"raid_name", "gdragon"}})["result"], 1) << "only the running raid hands out tokens";
    EXPECT_EQ(Post("/prod/raid/world/battle", Upload(spare, 40).dump())["result"], 1) << "a green token in blue";
    EXPECT_EQ(Get("reward", {{"raid_name", "gdragon"}})["result"], 1) << "still being calculated";

    now = 4'001'100;
    // Exactly 100 s after the end the `calc` member is gone, not set to 0, which comparing the
    // whole object checks.
    EXPECT_EQ(Get("getinfo")["info"]["raids"]["gdragon"], (Json{{"has_reward", 1}, {"remain_sec", 0}}));
    const Json reward = Get("reward", {{"raid_name", "gdragon"}});
    ASSERT_EQ(reward["result"], 0) << reward.dump();
    // Four players tried; the player's 40 trails the three made-up players' first tries: fourth of four.
    EXPECT_EQ(reward["record"], (Json{{"ranking", 4}, {"ranking_ratio", 100}, {"try", 1}}));
    EXPECT_EQ(reward["reward"]["ranking"], (Json{{"gem_add", 100}, {"coin_add", 80}})) << "the row up to place 10";
    EXPECT_EQ(reward["reward"]["try"], (Json{{"raid_ticket_add", 5}}));

    // A GET on the same path only reads the reward, as the first claim after it still succeeds;
    // the POST takes it.
    const auto claim = [&] {
        return Post("/prod/raid/world/reward?app=zadaradeve&uuid=" + uuid + "&locale=KR",
            Body({{"raid_name", "gdragon"}}).dump())["result"];
    };
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(claim(), 1) << "one claim per finished raid";
    EXPECT_EQ(Get("getinfo")["info"]["raids"]["gdragon"]["has_reward"], 0);

    // Four raids of 1000 s make a turn of 4000 s, and 4'004'000 is a multiple of that, so green
    // has its full time again.
    now = 4'004'000;
    EXPECT_EQ(Get("getinfo")["info"]["raids"]["gdragon"]["remain_sec"], 1000) << "the next turn begins green";
}
