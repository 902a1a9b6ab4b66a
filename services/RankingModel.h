#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "framework/link/Signal.h"
#include "framework/model/MonoSingleton.h"

namespace Platform {
class HttpRequestHandle;
}

namespace Model {

// The client of the ranking service: posts the player's dungeon score or tower floor, or asks the rank of it,
// and keeps the last rank in the stored preferences (rank + 1, so ranks read from 1) and in the common record
// whether a score was ever posted. A request polls its reply once a frame on the singleton, without time-out
// or retry; a failed request, or a reply without "result" 0 and a "ranking", changes nothing. A player over the
// gem ceiling who never bought sends nothing. Main thread only.
class RankingModel final : public QMModel::MonoSingleton<RankingModel> {
public:
    static constexpr const char* DungeonPreference = "DungeonRanking";
    static constexpr const char* TowerPreference = "TowerRanking";
    static constexpr std::int64_t GemCeiling = 1'000'000;
    // The dungeon score is posted only above this.
    static constexpr int LeastPostedScore = 98;
    static constexpr int DungeonPostedBit = 0;
    static constexpr int TowerPostedBit = 4;

    static std::string DungeonURL();
    static std::string TowerURL();

    static bool IsDungeonRankingPosted();
    static void SetDungeonRankingPosted(bool posted);
    static bool IsTowerRankingPosted();
    static void SetTowerRankingPosted(bool posted);
    // The stored rank, -1 when none is stored; a rank r is stored as r + 1.
    static int DungeonRanking();
    static void SetDungeonRanking(int rank);
    static int TowerRanking();
    static void SetTowerRanking(int rank);
    // Normal floor + 2 x hard floor + 3 x hell floor.
    static int DungeonScore();
    static int TowerFloor();
    static bool canUseRanking();

    // After a sign-in: the dungeon rank with its badge, fetched when a score was posted before, else posted; then
    // the tower rank the same way, without a badge.
    static void StartRankings();
    // Each starts one request; with showRanking the matching badge shows the new rank when it arrives.
    static void GetDungeonRanking(bool showRanking);
    static void PostDungeonRanking(bool showRanking);
    static void GetTowerRanking(bool showRanking);
    static void PostTowerRanking(bool showRanking);

    // The stored tower rank as it was before the last successful tower post of this run; -1 before one.
    int PreviousTowerRanking = -1;
    // A rank arrived for the badge to show, with the rank shown before it (-1 for none).
    QMModel::Signal<int> DungeonRankingArrived;
    QMModel::Signal<int> TowerRankingArrived;

    // The rank a reply gives, or none when it is not a success.
    static std::optional<int> ReadRanking(std::string_view body);

private:
    enum class Board { Dungeon, Tower };
    struct Request {
        Board board = Board::Dungeon;
        bool post = false;
        bool showRanking = false;
        int befRanking = -1;
    };

    static void send(Request request, int score);
    static Engine::Routine waitForReply(std::shared_ptr<Platform::HttpRequestHandle> handle, Request request);
    void arrived(const Request& request, int rank);
};

} // namespace Model
