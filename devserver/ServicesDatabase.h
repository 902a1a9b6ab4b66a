#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Devserver {

// The services' storage in one SQLite file: players, coupons, server-granted rewards, cloud saves, the players'
// best ranking scores, their raid scores, nicknames and claims, the posts to the chat webhooks and the feedback
// uploads. Every statement binds its values; nothing from a request is ever spliced into SQL. Safe to share between the
// server's threads.
class ServicesDatabase {
public:
    struct CloudSave {
        std::int64_t PlayTime = 0;
        std::int64_t MaxLevel = 0;
        std::string AppVersion;
        // Base64, as uploaded.
        std::string Bytes;
        // The player id that stored it first; empty for a save kept before saves had owners.
        std::string Owner;
    };

    // Opens or creates the file; throws std::runtime_error naming it.
    explicit ServicesDatabase(const std::filesystem::path& file);
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase&) = delete;
    ServicesDatabase& operator=(const ServicesDatabase&) = delete;

    // A new player with a fresh id, started at `now` (seconds since 1970).
    std::string NewPlayer(const std::string& token, const std::string& country, std::int64_t now);
    // When the player started; 0 for a player kept before starts were; none for an unknown id.
    std::optional<std::int64_t> PlayerSince(const std::string& uuid);
    bool IsPlayer(const std::string& uuid);
    void UpdatePlayer(const std::string& uuid, const std::string& token, const std::string& country);

    // A coupon any player may redeem once; `reward` is a flat JSON object of reward keys.
    void AddCoupon(const std::string& code, const std::string& reward);
    // A reward for one player, redeemed as a coupon whose code is the returned key.
    std::string AddServerReward(const std::string& uuid, const std::string& reward);
    // The server rewards the player has not redeemed, oldest first.
    std::vector<std::string> PendingRewards(const std::string& uuid);
    // The reward of a coupon or of one of the player's server rewards, marked redeemed; none when there is no
    // such code for this player or it was redeemed already.
    std::optional<std::string> Redeem(const std::string& code, const std::string& uuid);

    // Keeps one post to a chat-webhook channel; the posts of a channel, oldest first.
    void AddWebhookPost(const std::string& channel, const std::string& body);
    std::vector<std::string> WebhookPosts(const std::string& channel);

    struct Feedback {
        // Seconds since 1970 when it arrived.
        std::int64_t Received = 0;
        std::string Report;
        std::string Data;
    };
    // Keeps one feedback upload; the uploads, oldest first.
    void AddFeedback(const Feedback& feedback);
    std::vector<Feedback> FeedbackUploads();
    // Keeps the player's best score on a ranking board ("dungeon", "tower"); returns the best now kept.
    std::int64_t KeepBestScore(const std::string& board, const std::string& uuid, std::int64_t score);
    // How many players' best scores on the board are strictly greater than `score`.
    std::int64_t ScoresAbove(const std::string& board, std::int64_t score);

    // One player's part in one run of a raid (raid type, turn); the team as the JSON list of its heroes.
    struct RaidEntry {
        std::string Uuid;
        std::int64_t Score = 0;
        std::int64_t Tries = 0;
        std::string Team;
    };
    void PutRaidEntry(int raid, std::int64_t turn, const RaidEntry& entry);
    std::optional<RaidEntry> FindRaidEntry(int raid, std::int64_t turn, const std::string& uuid);
    std::vector<RaidEntry> RaidEntries(int raid, std::int64_t turn);
    void SetRaidNick(const std::string& uuid, const std::string& nick);
    // Empty when the player chose none.
    std::string RaidNick(const std::string& uuid);
    // False when the player claimed that run's reward already.
    bool ClaimRaid(int raid, std::int64_t turn, const std::string& uuid);
    bool HasClaimedRaid(int raid, std::int64_t turn, const std::string& uuid);

    std::optional<CloudSave> FindSave(const std::string& accessId);
    void PutSave(const std::string& accessId, const CloudSave& save);

private:
    class Statement;

    void execute(const char* sql);
    void addColumnIfMissing(const std::string& table, const std::string& column, const char* type);
    std::string freshId(int bytes);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

} // namespace Devserver
