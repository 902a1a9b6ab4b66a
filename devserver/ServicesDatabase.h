#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Devserver {

// The services' storage in one SQLite file: players, coupons, server-granted rewards, cloud saves and the posts
// to the chat webhooks. Every
// statement binds its values; nothing from a request is ever spliced into SQL. Safe to share between the
// server's threads.
class ServicesDatabase {
public:
    struct CloudSave {
        std::int64_t PlayTime = 0;
        std::int64_t MaxLevel = 0;
        std::string AppVersion;
        // Base64, as uploaded.
        std::string Bytes;
    };

    // Opens or creates the file; throws std::runtime_error naming it.
    explicit ServicesDatabase(const std::filesystem::path& file);
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase&) = delete;
    ServicesDatabase& operator=(const ServicesDatabase&) = delete;

    // A new player with a fresh id.
    std::string NewPlayer(const std::string& token, const std::string& country);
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

    std::optional<CloudSave> FindSave(const std::string& accessId);
    void PutSave(const std::string& accessId, const CloudSave& save);

private:
    class Statement;

    void execute(const char* sql);
    std::string freshId(int bytes);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

} // namespace Devserver
