#pragma once

#include <cstdint>
#include <string>

namespace Model {

// The game's sign-in to the platform's game services, asked once by the title scene: its flag and player id for
// the cloud save, and the leaderboards and achievements, which are reported only while signed in. The flag lives for
// one run. Main thread only.
class SocialManager {
public:
    // The setting naming the dungeon-floor leaderboard on the platform.
    static constexpr const char* FloorLeaderboardSetting = "gameServices.floorLeaderboard";

    void Connect();
    bool IsConnected() const { return m_bIsSigned; }
    // Empty unless signed in.
    const std::string& PlayerId() const { return m_playerId; }
    void ReportDungeonFloor(std::int64_t score);
    // As 100 % complete.
    void ReportAchievement(const std::string& achievement);

    // The id as a log line may show it: enough to tell players apart, too little to make their cloud access id.
    static std::string Shortened(const std::string& playerId);

private:
    bool m_bIsSigned = false;
    std::string m_playerId;
};

} // namespace Model
