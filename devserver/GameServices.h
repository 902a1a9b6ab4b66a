#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <httplib.h>

#include "devserver/ClientRateLimit.h"
#include "devserver/ServicesDatabase.h"

namespace Devserver {

// The game's own services as the game calls them: "/sign/sign", "/sign/coupon", "/sign/hasautoreward",
// "/sign/autoreward", "/prod/save" and the rankings "/prod/dungeon" and "/prod/tower" (GET "?score=" answers the
// rank of a score; a POST keeps the player's best; both reply {"result":0,"ranking":N}, N the players' best
// scores strictly greater). Every request is checked (size, content type, JSON types, known player
// ids, access ids) and a bad one is answered with a 4xx status and a short reason as plain text.
class GameServices {
public:
    static constexpr const char* AppName = "zadaradeve";
    // Sign-in, coupons and rewards carry a few short texts; a cloud upload carries the save image.
    static constexpr std::size_t SmallBodyLimit = 8 * 1024;
    static constexpr std::size_t SaveBodyLimit = 1024 * 1024;
    // A ranking score is a floor count: a non-negative 32-bit integer.
    static constexpr std::int64_t ScoreLimit = 2147483647;

    // New players one client may make in a minute.
    static constexpr std::size_t NewPlayersPerMinute = 20;

    explicit GameServices(ServicesDatabase& database);

    void Register(httplib::Server& server);

private:
    void sign(const httplib::Request& request, httplib::Response& response);
    void coupon(const httplib::Request& request, httplib::Response& response);
    void hasAutoReward(const httplib::Request& request, httplib::Response& response);
    void autoReward(const httplib::Request& request, httplib::Response& response);
    void uploadSave(const httplib::Request& request, httplib::Response& response);
    void downloadSave(const httplib::Request& request, httplib::Response& response);
    void rank(const std::string& board, const httplib::Request& request, httplib::Response& response);
    void postScore(const std::string& board, const httplib::Request& request, httplib::Response& response);
    // The most play time, in seconds, the player's account can hold by now.
    std::int64_t longestPlayTime(const std::string& uuid);

    ServicesDatabase& m_database;
    ClientRateLimit m_newPlayers{NewPlayersPerMinute, 60};
};

// Whether `text` is standard Base64 with its padding; the decoded length goes to `decodedSize`.
bool IsBase64(const std::string& text, std::size_t& decodedSize);
// Whether a Content-Type header names JSON: "application/json", with parameters or not, in any case.
bool IsJsonMediaType(const std::string& contentType);
// "1.2.10" against "1.10": by numeric parts, a missing part counting 0; -1, 0 or 1.
int CompareVersions(const std::string& a, const std::string& b);

} // namespace Devserver
