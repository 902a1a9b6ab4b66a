#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesAccount.h"

namespace Platform {

// The game services on a desktop: a local profile in the data folder ("game-services.json") whose player id is
// made at the first sign-in and kept, with the best score of each leaderboard and the completed achievements. The
// game's achievements are those its settings list, as a platform knows a game's achievements from its console.
// A profile that cannot be read fails the sign-in rather than being replaced, since a new id would open another
// player's cloud save. Main thread only.
class LocalGameServices final : public GameServicesAccount {
public:
    static constexpr const char* ProfileFile = "game-services.json";

    // With failSignIn every sign-in fails, as on a device whose player declines or has no account. With a list of
    // known achievements, any other is refused as a platform refuses an id it does not know.
    LocalGameServices(std::filesystem::path dataDir, bool failSignIn, std::vector<std::string> knownAchievements = {});

    void Authenticate(SignInAnswer answer) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void CompleteAchievement(const std::string& achievement) override;
    // The known achievements in order, then any other completed one; the leaderboards by name.
    std::vector<ListEntry> AchievementList() const override;
    std::vector<ListEntry> LeaderboardList() const override;

    // What the profile holds, for its screens.
    const std::map<std::string, std::int64_t>& Scores() const { return m_profile.scores; }
    const std::vector<std::string>& Achievements() const { return m_profile.achievements; }

private:
    struct Profile {
        std::string playerId;
        std::map<std::string, std::int64_t> scores;
        std::vector<std::string> achievements;
    };

    // The stored profile, a new one when there is none, or none when it cannot be read.
    std::optional<Profile> load() const;
    // False, with a log line, when the profile cannot be written.
    bool store() const;

    const std::filesystem::path m_dataDir;
    const bool m_failSignIn;
    const std::vector<std::string> m_knownAchievements;
    bool m_signedIn = false;
    Profile m_profile;
};

} // namespace Platform
