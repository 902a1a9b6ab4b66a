#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

    virtual ~GameServicesAccount() = default;

    // Asks to sign the local player in; the answer comes on the caller's thread, at once or in a later call.
    virtual void Authenticate(SignInAnswer answer) = 0;
    // Keeps the player's best score of a leaderboard. Only for a signed-in player.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    // Marks an achievement completed. Only for a signed-in player.
    virtual void CompleteAchievement(const std::string& achievement) = 0;

    static GameServicesAccount& Instance();
    static void SetInstance(std::unique_ptr<GameServicesAccount> account);
};

} // namespace Platform
