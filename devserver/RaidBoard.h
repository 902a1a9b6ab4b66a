#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/RaidSettings.h"
#include "devserver/ServicesDatabase.h"

namespace Devserver {

// A raid request the service turns down: answered {"result":1,"reason":...}.
class RaidRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The raids of the local raid service: which one runs when, every player's score, tries and team per raid,
// the battle tokens, the claimed rewards and the made-up players who score alongside. Requests are checked
// for shape before they get here; what a request asks that the raids do not allow throws RaidRefusal.
// Scores, nicknames and claims are kept in the services' database, the tokens (a quarter of an hour's worth) in
// memory. Not thread-safe: the service holds the lock.
class RaidBoard {
public:
    static constexpr int RaidCount = 4;
    static constexpr const char* Names[RaidCount] = {"gdragon", "bdragon", "rdragon", "ydragon"};
    // A key may be this many minutes off the service's clock.
    static constexpr std::int64_t KeyMinutes = 2;

    struct Hero {
        std::int64_t Class = 0;
        std::int64_t Grade = 0;
        std::int64_t Damage = 0;
        std::int64_t HP = 0;
    };
    // One run of one raid: the turn it belongs to and its seconds [Start, End).
    struct Season {
        int Type = 0;
        std::int64_t Turn = 0;
        std::int64_t Start = 0;
        std::int64_t End = 0;
        auto Key() const { return std::make_pair(Type, Turn); }
    };

    RaidBoard(ServicesDatabase& database, RaidSettings settings);

    // The digest of the raid's wire rule.
    static std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> bytes);
    // The type 0..3 of a wire name; none for another.
    static std::optional<int> TypeOf(const std::string& name);

    Season Running(std::int64_t now) const;
    // The latest run of the type that has begun (running or over).
    Season Latest(int type, std::int64_t now) const;
    // The latest run of the type that has ended, with its results calculated or not.
    Season LastFinished(int type, std::int64_t now) const;
    bool IsCalculated(const Season& season, std::int64_t now) const;

    // The status call's "info".
    nlohmann::json Info(const std::string& uuid, std::int64_t now) const;
    std::int32_t IssueToken(const std::string& uuid, const std::string& raidName, std::int64_t now);
    // Takes the score the key and a token of the player vouch for; answers "record" and "btreward".
    nlohmann::json Upload(const std::string& uuid, std::int64_t wireScore, std::int64_t key, std::int32_t tryCount,
        std::vector<Hero> heroes, std::int64_t now);
    void SetNick(const std::string& uuid, const std::string& nick);
    // "reward" and "record" of the player's last finished and calculated run of the raid.
    nlohmann::json Reward(const std::string& uuid, const std::string& raidName, std::int64_t now) const;
    void Claim(const std::string& uuid, const std::string& raidName, std::int64_t now);
    nlohmann::json HighRankers(const std::string& raidName, std::int64_t now) const;
    nlohmann::json RankerStat(const std::string& raidName, std::int64_t row, std::int64_t now) const;

private:
    struct Entry {
        std::string Id;
        std::string Nick;
        std::int64_t Score = 0;
        std::int32_t Tries = 0;
        std::vector<Hero> Team;
    };
    struct Token {
        std::string Uuid;
        std::pair<int, std::int64_t> Season;
        std::int64_t Issued = 0;
    };

    Season season(int type, std::int64_t turn) const;
    int type(const std::string& raidName) const;
    // Everyone of the run, best first.
    std::vector<Entry> standings(const Season& season, std::int64_t now) const;
    std::vector<Entry> simulated(const Season& season, std::int64_t now) const;
    // The player's place (1 first, as the replies and the reward rows count it) and entry in the run; none without
    // a try.
    std::optional<std::pair<std::int32_t, Entry>> placeOf(
        const std::string& uuid, const Season& season, std::int64_t now) const;
    // The run whose reward the player may see: finished, calculated and tried.
    std::pair<Season, std::pair<std::int32_t, Entry>> rewardedRun(
        const std::string& uuid, const std::string& raidName, std::int64_t now) const;

    ServicesDatabase& m_database;
    const RaidSettings m_settings;
    std::int64_t m_turnSeconds = 0;
    std::map<std::int32_t, Token> m_tokens;
    std::mt19937_64 m_random{std::random_device{}()};
};

} // namespace Devserver
