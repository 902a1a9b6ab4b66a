#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/link/Signal.h"

namespace Model {

// Pays the time away and the rewards the game server holds for this player.
//
// Time away is measured in network time: while playing after the tutorial the primary record is stamped every
// second, and the pause time is kept in memory; at start-up and at resume the minutes since then become the
// stored offline minutes (the longest absence counts, at most 600), which ApplyOfflineReward pays as four
// seconds of estimated income per minute. The start-up check waits for network time, and the stamping waits
// for the start-up check, so the stamp written before the game closed is read before it is overwritten.
//
// Server rewards: the server is asked at start, every hour and on push messages whether rewards wait; the
// list of their keys is fetched at most once a minute of wall-clock time, and each key not redeemed before is
// redeemed as a coupon code. The keys already redeemed are kept in the stored preferences as a JSON array.
//
// The town's view shows the two buttons while the flags below say so and forwards their presses. The
// director drives Start, Step and OnApplicationPause. Main thread only.
class AutoRewardsModel {
public:
    static constexpr int MaxOfflineMinutes = 600;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr float CheckInterval = 3600;
    static constexpr float StampInterval = 1;
    // Wall-clock seconds between two fetches of the reward list.
    static constexpr std::int64_t RequestSpacing = 60;
    // Each offline minute pays this many seconds of estimated income.
    static constexpr int IncomeSecondsPerMinute = 4;
    static constexpr const char* TimingKey = "AutoRewardsRequested";
    static constexpr const char* UsedKey = "AutoRewardsUsed";

    static AutoRewardsModel& Instance();

    // What was paid for the time away, and the text of what a server reward granted: the town's reward popups
    // show them.
    QMModel::Signal<std::int64_t, std::int64_t> OfflineRewardPaid;
    QMModel::Signal<const std::string&> AutoRewardGranted;

    // The town starts: the per-run state begins again, and after the tutorial the first server check runs.
    void Start();
    // One physics step of `seconds`.
    void Step(float seconds);
    void OnApplicationPause(bool paused);

    // Asks the server whether rewards wait; only with a player id, after the tutorial.
    void CheckAutoReward();
    // The automatic-reward button: fetches the reward keys and redeems those not redeemed before.
    void GetRewards();
    // The offline-reward button: pays the stored minutes, saves and shows what was paid.
    void ApplyOfflineReward();
    // Turns the time from `fromTick` (network time in ticks) to now into stored offline minutes.
    void checkOfflineReward(std::int64_t fromTick);

    bool AutoRewardButtonShown() const { return m_autoRewardShown; }
    bool OfflineRewardButtonShown() const { return m_offlineRewardShown; }
    bool IsRequesting() const { return m_bRequesting; }

    // The keys already redeemed, newest first; empty when none are stored or the stored text is unreadable.
    static std::vector<std::string> UsedKeys();

private:
    AutoRewardsModel() = default;

    static bool tutorialFinished();
    static std::int64_t networkTicksNow();
    void onRewardList(const std::string& body);
    void ResponseCoupon(const std::optional<std::string>& body, const std::string& key);
    static void useKey(const std::string& key);
    static void writeUsedKeys(const std::vector<std::string>& keys);

    float checkTiming = 0;
    float lastTimeStampTiming = 0;
    bool m_bCheckedOnStart = false;
    std::int64_t lastTimeStamp = 0;
    bool m_bCheckedOfflineReward = false;
    bool m_bRequesting = false;
    bool m_autoRewardShown = false;
    bool m_offlineRewardShown = false;
};

} // namespace Model
