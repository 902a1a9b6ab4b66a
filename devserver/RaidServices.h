#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include <httplib.h>

#include "devserver/RaidBoard.h"
#include "devserver/RaidSettings.h"
#include "devserver/ServicesDatabase.h"

namespace Devserver {

// The raid service as the game calls it, under "/prod" and "/dev" alike: GET "/raid/world/<call>?app=&uuid=
// &locale=" for "getinfo", "battle", "reward", "highranker" and "rankerstat" ("raid_name", "ranking" after), and
// POST "/raid/world/battle" and "/raid/world/nick" with a JSON body; the reward claim POSTs to the GET form of
// "reward". Every answer is JSON with "result": 0 and the call's fields, or "result": 1 and a "reason" for a
// request it refuses: an unknown player, a value of the wrong type or size, or what the raids do not allow.
class RaidServices {
public:
    // UTC seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* AppName = "zadaradeve";
    static constexpr std::size_t BodyLimit = 16 * 1024;
    static constexpr std::size_t TextLimit = 256;
    static constexpr std::size_t NickLimit = 16;
    static constexpr std::int64_t StatLimit = 90'000'000'000'000'000;
    static constexpr std::size_t LeastHeroes = 3;
    static constexpr std::size_t MostHeroes = 52;

    RaidServices(ServicesDatabase& database, RaidSettings settings);

    void Register(httplib::Server& server);
    // The system clock until set; for tests that move the raids along.
    void SetClock(Clock clock);

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Handler guarded(std::function<nlohmann::json(const httplib::Request&)> call);
    // The player id of a known player from the query's "app", "uuid" and "locale".
    std::string queryPlayer(const httplib::Request& request);
    // The body of a POST, with its "app", "os", "AppVersion" and a known player's "uuid" checked.
    nlohmann::json postBody(const httplib::Request& request, std::string& uuid);

    nlohmann::json getInfo(const httplib::Request& request);
    nlohmann::json battleToken(const httplib::Request& request);
    nlohmann::json uploadScore(const httplib::Request& request);
    nlohmann::json nick(const httplib::Request& request);
    nlohmann::json reward(const httplib::Request& request);
    nlohmann::json claimReward(const httplib::Request& request);
    nlohmann::json highRankers(const httplib::Request& request);
    nlohmann::json rankerStat(const httplib::Request& request);

    std::int64_t now() const;

    ServicesDatabase& m_database;
    std::mutex m_mutex;
    RaidBoard m_board;
    Clock m_clock;
};

// Whether a raid nickname may be kept: 1 to 16 characters of UTF-8 without control codes.
bool IsRaidNickname(const std::string& nick);

} // namespace Devserver
