#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// The platform's game-services account: the sign-in of the local player, leaderboards and achievements. Without
// one installed, every sign-in fails.
class GameServicesAccount {
public:
    struct SignIn {
        bool succeeded = false;
        // The player's id on the platform; empty when the sign-in failed.
        std::string playerId;
    };
    using SignInAnswer = std::function<void(const SignIn&)>;
    // A line of the platform's achievement or leaderboard screen.
    struct ListEntry {
        std::string id;
        // A leaderboard's best score; empty for an achievement.
        std::string value;
        bool completed = false;
    };

    virtual ~GameServicesAccount() = default;

    // Asks to sign the local player in; the answer comes on the caller's thread, at once or in a later call.
    virtual void Authenticate(SignInAnswer answer) = 0;
    // Keeps the player's best score of a leaderboard. Only for a signed-in player.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    // Marks an achievement completed. Only for a signed-in player.
    virtual void CompleteAchievement(const std::string& achievement) = 0;
    // What the platform's achievement and leaderboard screens list for the signed-in player; nothing otherwise.
    virtual std::vector<ListEntry> AchievementList() const { return {}; }
    virtual std::vector<ListEntry> LeaderboardList() const { return {}; }

    static GameServicesAccount& Instance();
    static void SetInstance(std::unique_ptr<GameServicesAccount> account);
};

} // namespace Platform
