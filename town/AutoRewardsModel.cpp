/*
 * Runs two separate reward flows, each ending in a signal. For time away, Step and
 * OnApplicationPause feed checkOfflineReward, which stores minutes that ApplyOfflineReward later
 * turns into gold and fame. For server rewards, CheckAutoReward only sets the button's flag;
 * GetRewards fetches the key list, onRewardList sends a coupon request for each unredeemed key,
 * and ResponseCoupon records the key and applies its reward. The request callbacks capture this,
 * which holds because the model is one static instance.
 */
#include "town/AutoRewardsModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "framework/model/JsonWriter.h"
#include "framework/model/NTPClient.h"
#include "framework/model/Util.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "shell/Director.h"
#include "shell/PostParameter.h"
#include "town/AutoRewardReplies.h"
#include "town/link/ITownCouponsLink.h"
#include "town/link/ITownIncomeLink.h"

namespace Model {
namespace {

bool contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

AutoRewardsModel& AutoRewardsModel::Instance()
{
    static AutoRewardsModel instance;
    return instance;
}

bool AutoRewardsModel::tutorialFinished()
{
    return CommonStatus::Instance().TutorialState() == CommonStatus::TutorialFinishedState;
}

// The raw count is used as it comes, so the network clock has to run at TicksPerSecond for the
// minutes to be right.
std::int64_t AutoRewardsModel::networkTicksNow()
{
    return QMModel::NTPClient::CurrentTime().time_since_epoch().count();
}

void AutoRewardsModel::Start()
{
    checkTiming = 0;
    lastTimeStampTiming = 0;
    m_bCheckedOnStart = false;
    lastTimeStamp = 0;
    m_bCheckedOfflineReward = false;
    m_bRequesting = false;
    m_autoRewardShown = false;
    m_offlineRewardShown = false;
    if (!tutorialFinished()) {
        return;
    }
    // Without a player id the flag stays false, and Step makes the first check once an id exists.
    if (QMModel::Util::HasUniqueID()) {
        CheckAutoReward();
        m_bCheckedOnStart = true;
    }
    // Minutes still unpaid bring the button back at once.
    m_offlineRewardShown = CommonStatus::Instance().OfflineSpendTime.Value() > 0;
}

void AutoRewardsModel::Step(float seconds)
{
    checkTiming += seconds;
    lastTimeStampTiming += seconds;
    if ((checkTiming >= CheckInterval || !m_bCheckedOnStart) && QMModel::Util::HasUniqueID()) {
        CheckAutoReward();
        checkTiming = 0;
        m_bCheckedOnStart = true;
    }
    CommonStatus& common = CommonStatus::Instance();
    // Before network time has loaded it is only the time since start, which would find no time away; and the
    // saved stamp must be read before the first new one replaces it.
    if (!m_bCheckedOfflineReward && QMModel::NTPClient::IsLoaded()) {
        m_bCheckedOfflineReward = true;
        const std::int64_t stamp = common.LastTimeStamp.Value();
        const std::int64_t perSecond = common.TicksPerSecond.Value();
        // The rate divides below, so 0 must not pass. The stamp is converted by way of whole
        // seconds: 50,000 at 1,000 a second is 50 seconds, or 500,000,000 network ticks.
        // Multiplying a large stamp first could overflow.
        if (stamp > 0 && perSecond > 0) {
            checkOfflineReward(stamp / perSecond * TicksPerSecond);
        }
    }
    // The timer runs on while the other conditions are unmet, so the first stamp is written as
    // soon as they hold.
    if (lastTimeStampTiming >= StampInterval && tutorialFinished() && m_bCheckedOfflineReward) {
        common.LastTimeStamp.SetValue(networkTicksNow());
        lastTimeStampTiming = 0;
    }
    // Covers minutes that went to 0 by another way than ApplyOfflineReward, which lowers the flag
    // itself.
    if (m_offlineRewardShown && common.OfflineSpendTime.Value() <= 0) {
        m_offlineRewardShown = false;
    }
}

void AutoRewardsModel::OnApplicationPause(bool paused)
{
    // Pause and resume are compared on the same clock, so neither is handled before network time
    // has loaded.
    if (!QMModel::NTPClient::IsLoaded()) {
        return;
    }
    Platform::Log::Info(std::string("AutoRewards OnApplicationPause : ") + (paused ? "True" : "False"));
    if (paused) {
        if (tutorialFinished()) {
            lastTimeStamp = networkTicksNow();
        }
    } else if (lastTimeStamp > 0) {
        checkOfflineReward(lastTimeStamp);
        // Cleared so that a further resume without a pause does not measure from the old one.
        lastTimeStamp = 0;
    }
}

void AutoRewardsModel::checkOfflineReward(std::int64_t fromTick)
{
    // Only whole minutes count, so 119 seconds give 1. If the clock reads earlier than fromTick
    // the result is not positive and the stored minutes win below.
    const std::int64_t minutes = (networkTicksNow() - fromTick) / TicksPerMinute;
    CommonStatus& common = CommonStatus::Instance();
    // The longest absence counts; absences do not add up.
    const std::int64_t stored = std::max<std::int64_t>(common.OfflineSpendTime.Value(), minutes);
    // With 90 stored, an absence of 40 leaves 90 and one of 700 gives 600. The cap is applied in
    // 64 bits, before the cast, so a huge gap cannot overflow the int.
    const int capped = static_cast<int>(std::min<std::int64_t>(stored, MaxOfflineMinutes));
    common.OfflineSpendTime.SetValue(capped);
    m_offlineRewardShown = capped > 0;
}

void AutoRewardsModel::ApplyOfflineReward()
{
    CommonStatus& common = CommonStatus::Instance();
    // Capped again here, so a larger stored value still pays for 600 minutes at most.
    const int minutes = std::min(common.OfflineSpendTime.Value(), MaxOfflineMinutes);
    m_offlineRewardShown = false;
    if (minutes <= 0) {
        return;
    }
    // 90 minutes pay 360 seconds of income: at 2.51 gold a second that is 903.6, paid as 903.
    const double paid = static_cast<double>(minutes) * IncomeSecondsPerMinute;
    const auto gold = static_cast<std::int64_t>(std::trunc(TownIncomeLink->GoldEarnPerSecond() * paid));
    const auto fame = static_cast<std::int64_t>(std::trunc(TownIncomeLink->FameEarnPerSecond() * paid));
    common.Gold.Add(gold);
    common.Fame.Add(fame);
    // Cleared before the save and the signal, so neither the saved data nor a listener finds the
    // paid minutes still waiting.
    common.OfflineSpendTime.SetValue(0);
    Platform::Log::Info("AutoRewards : " + std::to_string(minutes) + " offline minutes paid " + std::to_string(gold)
        + " gold and " + std::to_string(fame) + " fame");
    if (DataManager* manager = DataManager::Instance()) {
        manager->SaveData();
    }
    OfflineRewardPaid(gold, fame);
}

void AutoRewardsModel::CheckAutoReward()
{
    if (!QMModel::Util::HasUniqueID() || !tutorialFinished()) {
        return;
    }
    m_bRequesting = false;
    Director* director = Director::Find();
    if (director == nullptr) {
        return;
    }
    PostParameter param;
    director->PostRequest(param, Director::Server() + "/sign/hasautoreward", [this](std::optional<std::string> body) {
        // Without a reply the button keeps its state; an unreadable reply hides it, as HasReward
        // then gives false.
        if (!body) {
            return;
        }
        m_autoRewardShown = AutoRewardReplies::HasReward(*body);
    });
}

void AutoRewardsModel::GetRewards()
{
    // Presses are ignored while a list request is under way; its callback clears the flag whether
    // or not a reply came.
    if (m_bRequesting) {
        return;
    }
    m_bRequesting = true;
    Platform::Preferences& preferences = Platform::Preferences::Instance();
    const std::string lastText = preferences.GetString(TimingKey);
    std::int64_t last = 0;
    const auto [end, error] = std::from_chars(lastText.data(), lastText.data() + lastText.size(), last);
    // The whole text must be a number: an empty text or "12x" reads as 0, a request made long ago.
    if (error != std::errc() || end != lastText.data() + lastText.size()) {
        last = 0;
    }
    // With the last request at 1000, a press at 1060 is held back, while 1061 and 990 pass.
    const std::int64_t now = QMModel::Util::GetTickCount() / 1000;
    // A clock set back before the last request does not hold the rewards back until it catches up.
    if (now >= last && now - last <= RequestSpacing) {
        return;
    }
    Director* director = Director::Find();
    if (director == nullptr) {
        m_bRequesting = false;
        return;
    }
    // Saved before the request goes out, so a failed request uses up the minute too, even across a
    // restart.
    preferences.SetString(TimingKey, std::to_string(now));
    preferences.Save();
    PostParameter param;
    director->PostRequest(param, Director::Server() + "/sign/autoreward", [this](std::optional<std::string> body) {
        m_bRequesting = false;
        if (body) {
            onRewardList(*body);
        }
    });
}

void AutoRewardsModel::onRewardList(const std::string& body)
{
    const std::optional<std::vector<std::string>> listed = AutoRewardReplies::RewardKeys(body);
    if (!listed) {
        Platform::Log::Warning("AutoRewards : the reward list reply holds no list of rewards");
        return;
    }
    const std::vector<std::string>& rewards = *listed;
    // Keys the server no longer lists are forgotten; the others stay redeemed.
    std::vector<std::string> used;
    if (Platform::Preferences::Instance().HasKey(UsedKey)) {
        // With a, b and c stored and b and d listed, only b is kept; an empty list clears the
        // store.
        for (const std::string& key : UsedKeys()) {
            if (contains(rewards, key)) {
                used.push_back(key);
            }
        }
        writeUsedKeys(used);
    }
    // Tested before any coupon is sent, since a key redeemed with no applier would be used up
    // without its reward.
    if (!TownCouponsLink->CanApplyRewards()) {
        Platform::Log::Warning("AutoRewards : no reward applier; the server rewards stay on the server");
        return;
    }
    Director* director = Director::Find();
    if (director == nullptr) {
        return;
    }
    for (const std::string& key : rewards) {
        if (contains(used, key)) {
            continue;
        }
        // The key is captured by value because the list is gone by the time the reply arrives.
        director->Coupon(key, [this, key](std::optional<std::string> reply) { ResponseCoupon(reply, key); });
    }
    // Lowered without waiting for the replies. A key left unanswered stays unredeemed and can be
    // tried again once a later check shows the button.
    m_autoRewardShown = false;
}

void AutoRewardsModel::ResponseCoupon(const std::optional<std::string>& body, const std::string& key)
{
    if (!body) {
        return;
    }
    const std::optional<bool> accepted = AutoRewardReplies::CouponAccepted(*body);
    if (!accepted) {
        return;
    }
    // Recorded for a refusal as well, and before the reward is applied, so an answered key is not
    // sent again while the server still lists it.
    useKey(key);
    if (*accepted && TownCouponsLink->CanApplyRewards()) {
        AutoRewardGranted(TownCouponsLink->ApplyCouponReward(*body));
    }
}

std::vector<std::string> AutoRewardsModel::UsedKeys()
{
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    if (!preferences.HasKey(UsedKey)) {
        return {};
    }
    std::optional<std::vector<std::string>> keys = AutoRewardReplies::UsedKeys(preferences.GetString(UsedKey));
    if (!keys) {
        Platform::Log::Warning(std::string("AutoRewards : the stored ") + UsedKey + " is no JSON array; read as empty");
        return {};
    }
    return std::move(*keys);
}

void AutoRewardsModel::useKey(const std::string& key)
{
    std::vector<std::string> keys = UsedKeys();
    // Erasing first moves a known key to the front instead of storing it twice.
    std::erase(keys, key);
    keys.insert(keys.begin(), key);
    writeUsedKeys(keys);
}

// Replaces the whole stored list. The writer throws on a key it does not take, so callers pass
// keys already filtered by AutoRewardReplies.
void AutoRewardsModel::writeUsedKeys(const std::vector<std::string>& keys)
{
    QMModel::JsonWriter json;
    json.StartArray();
    for (const std::string& key : keys) {
        json.WriteValue(key);
    }
    json.EndArray();
    Platform::Preferences& preferences = Platform::Preferences::Instance();
    preferences.SetString(UsedKey, json.Text());
    preferences.Save();
}

} // namespace Model
