#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "framework/link/Signal.h"
#include "framework/model/MonoSingleton.h"
#include "framework/model/ServiceAddress.h"
#include "framework/model/Util.h"
#include "platform/http/HttpClient.h"
#include "raid/record/HeroStatDesc.h"
#include "raid/record/Response.h"
#include "raid/record/WorldRaid.h"
#include "raid/record/WorldRaidRanking.h"
#include "raid/record/WorldRaidReward.h"

class PostParameter;

namespace Model {

// The client of the raid service: the last raid status it sent (the four raids, reward tables, the player's own
// record and raid nickname), the battle token that masks the next score upload, and the top rankers per raid.
// Every call returns at once and answers its callback exactly once on a later frame (unless said otherwise),
// also when the request fails, gets no answer within the time-out, or its reply cannot be read. It also holds
// the rules of the raid tickets that dungeon kills drop and of nickname changes. Bodies and the cloud access id
// are never logged. Main thread only.
class WorldRaidModel final : public QMModel::MonoSingleton<WorldRaidModel> {
public:
    static constexpr const char* ServerSetting = QMModel::ServiceAddress::Raid;
    static constexpr const char* DevelopServerSetting = QMModel::ServiceAddress::RaidDevelop;
    // Seconds a request may go unanswered before it fails.
    static constexpr const char* TimeoutSetting = "raid.requestTimeoutSeconds";

    static constexpr float StatusInterval = 30;
    static constexpr float PlayerIdPollSeconds = 5;
    // The pauses between the forced status requests once the current raid has run out.
    static constexpr float RunOutRetrySeconds = 10;
    static constexpr float RunOutRetryAfterFailureSeconds = 60;
    static constexpr std::int64_t GemCeiling = 999'999;
    static constexpr std::int64_t NicknameChangeSeconds = 36'000;
    static constexpr std::int32_t TicketFloor = 48;
    static constexpr double TicketDropSeconds = 120;
    static constexpr float TicketRatio = 50;
    static constexpr const char* DefaultNickName = "Pebbleton_{0}";

    using RaidStatusChanged = std::function<void(bool)>;
    using StatusCallback = std::function<void(bool)>;
    // Succeeded, and the gold, fame and coins paid.
    using UploadCallback = std::function<void(bool, std::int64_t, std::int64_t, std::int64_t)>;
    // The reply's "reward" and "record" objects, both none on failure; valid during the call.
    using RewardCallback = std::function<void(const QMModel::JsonMap*, const QMModel::JsonMap*)>;
    // The cached list (none on failure); valid while the model lives.
    using RankersCallback = std::function<void(WorldRaidRanking*)>;
    // The ranker's heroes and display name, none and none on failure; valid during the call.
    using RankerStatCallback = std::function<void(const std::vector<HeroStatDesc>*, const std::string*)>;

    // Selects the development raid service instead of the production one.
    static inline bool UseDevelopServer = false;
    // The next serial number of a raid hero state; the fight's move state takes it and counts on.
    static inline std::int32_t HeroCounts = 0;

    // The application word sent as "app" in the query.
    std::string AppName = "zadaradeve";
    // Told true after every status reply applied.
    QMModel::Signal<bool> ActionGetAllStatus;

    // The service base with its stage: "<services.raid>/prod", or "<services.raidDevelop>/dev".
    static std::string ServerURL();
    static bool HasUUID();
    static std::string UUID();
    static std::string Locale();
    // "CN" for a player over the gem ceilings who never bought, else the country code, else "empty".
    static std::string locale();

    bool UpToDate() const { return m_bReceivedInfo; }
    std::int64_t Score() const { return m_currentScore; }
    std::int32_t Ranking() const { return m_currentRanking; }
    std::int32_t TryCount() const { return m_currentTryCount; }
    std::int64_t BattleToken() const { return m_battleToken; }
    // None before the first status.
    WorldRaidReward* GetWorldRaidReward() { return m_rewardInfo.get(); }
    WorldRaid* GetWorldRaid() { return m_raidInfo.get(); }
    static bool CanChangeNickname();
    // The raid nickname, or "Pebbleton_" and the first 7 characters of the player id.
    static std::string NickName();

    // None before any status arrived.
    static WorldRaid::Raid* GetCurrentRaid();
    // Percent chance of a ticket on a kill that may drop one.
    static float GetTicketRatio() { return TicketRatio; }
    // Normal floor above 48, tickets below the capacity and 120 s of play since the last drop.
    static bool CanGetTicket();
    static void GetTicket(std::int64_t amount);

    void GetAllStatus(StatusCallback callback, bool force = false);
    void RequestBattleToken(StatusCallback callback);
    // `heroes` in the fight's description order; `rewardRate` the run's (100, 200 or 1000).
    void UploadScore(std::int64_t score, std::int32_t tryCount, std::int32_t rewardRate,
        const std::vector<HeroStatDesc>& heroes, UploadCallback callback);
    // When CanChangeNickname is false nothing is sent and the callback is not called.
    void ChangeNickname(const std::string& nickname, StatusCallback callback);
    void GetReward(WorldRaid::Type raid, RewardCallback callback);
    void ConsumeReward(WorldRaid::Type raid, StatusCallback callback);
    void RequestHighRankersInfo(WorldRaid::Type type, RankersCallback callback);
    void RequestHighRankerStat(WorldRaid::Type type, int ranking, RankerStatCallback callback);

    // The whole-part pay of an upload reward: floor(perSecond x amount) x rate / 100, saturating, and 0 for
    // what is not a number or negative.
    static std::int64_t IncomePay(double perSecond, std::int64_t amount, std::int32_t rate);
    static std::int64_t CoinPay(std::int64_t amount, std::int32_t rate);

protected:
    void FixedUpdate() override;

private:
    // What a request's reply handler gets: the parsed reply, or none when it failed (transport, time-out, not
    // JSON). The handler may throw RaidReplyError, which fails the call the same way.
    using ReplyHandler = std::function<void(const Response*)>;

    using Query = std::vector<std::pair<std::string, std::string>>;

    // "<base>/raid/world/<api>" with "app", "uuid", "locale" and `extra` in the query, each value URL-encoded.
    Platform::HttpRequest defaultGet(const std::string& api, Query extra = {}) const;
    // "<base>/raid/world/<api>" with the finished body as JSON.
    static Platform::HttpRequest defaultPost(const std::string& api, PostParameter& body);
    void updateRecord(const QMModel::JsonMap& records);
    // Makes and sends the request and runs `action` on a later frame: with the reply, or with none when the
    // request could not be made, failed or timed out; when `action` throws RaidReplyError on a reply it runs again with
    // none.
    using RequestMaker = std::function<Platform::HttpRequest()>;
    void waitFor(const RequestMaker& makeRequest, const char* call, ReplyHandler action);
    Engine::Routine waitWWW(
        std::shared_ptr<Platform::HttpRequestHandle> request, std::string call, ReplyHandler action);
    Engine::Routine getAllStatusAgain();
    void applyStatus(const Response& reply);
    void sendStatus(StatusCallback callback);
    WorldRaidRanking& rankers(WorldRaid::Type type);

    std::int64_t m_battleToken = 0;
    std::int64_t m_currentScore = -1;
    std::int32_t m_currentRanking = -1;
    std::int32_t m_currentTryCount = -1;
    // Real time of the last status request; none before the first (a request at time 0 counts too).
    std::optional<float> m_lastGetInfoTime;
    bool m_bWaitingGetInfo = false;
    std::unique_ptr<WorldRaidReward> m_rewardInfo;
    std::unique_ptr<WorldRaid> m_raidInfo;
    WorldRaid::Raid* m_currentRaid = nullptr;
    std::array<std::unique_ptr<WorldRaidRanking>, WorldRaid::NUMBER_OF_RAID> m_rankersInfo;
    bool m_bReceivedInfo = false;
    std::optional<std::string> m_nickName;
    // The run-out refresh: one forced request at a time, paced.
    bool m_bRunOutRequestInFlight = false;
    float m_nextRunOutRequestTime = 0;
};

} // namespace Model
