/*
 * Runs the raid's calls to the game service and applies the replies to the player's state. Each
 * call goes through waitFor, which sends it and starts waitWWW; that routine polls once a frame
 * and gives the handler either a parsed reply or null. An applied status fills the raid data and
 * the current raid, which RequestBattleToken needs. The token it stores then goes into the score
 * and key of UploadScore, whose reply pays out gold, fame and coins. Ranker lists and their hero
 * details are cached per raid type.
 */
#include "raid/WorldRaidModel.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "engine/Time.h"
#include "framework/model/CloudSaveManager.h"
#include "framework/model/NTPClient.h"
#include "framework/model/QMUtil.h"
#include "framework/model/ServiceAddress.h"
#include "platform/config/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/RaidWire.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"
#include "shell/Director.h"
#include "shell/PostParameter.h"
#include "town/link/ITownIncomeLink.h"

namespace Model {
namespace {

constexpr double DefaultTimeoutSeconds = 15;
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

float now()
{
    return Engine::Time::RealtimeSinceStartup();
}

double timeoutSeconds()
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    return settings.Has(WorldRaidModel::TimeoutSetting) ? settings.GetDouble(WorldRaidModel::TimeoutSetting)
                                                        : DefaultTimeoutSeconds;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? Int64Max : Int64Min) : sum;
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // Neither factor can be zero after an overflow, so differing signs mean the product fell below
    // Int64Min.
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? Int64Min : Int64Max) : product;
}

void addSaturating(QMModel::SecValueInt64& holder, std::int64_t amount)
{
    holder.SetValue(saturatingAdd(holder.Value(), amount));
}

// An amount of the upload's "btreward": 0 when it is not there, and a value that does not convert fails.
std::int64_t rewardAmount(const QMModel::JsonMap* reward, const char* key)
{
    return reward != nullptr && RaidJson::Has(*reward, key) ? RaidJson::Long(*reward, key) : 0;
}

} // namespace

std::string WorldRaidModel::ServerURL()
{
    return UseDevelopServer ? QMModel::ServiceAddress::Base(DevelopServerSetting) + "/dev"
                            : QMModel::ServiceAddress::Base(ServerSetting) + "/prod";
}

bool WorldRaidModel::HasUUID()
{
    return QMModel::Util::HasUniqueID();
}

std::string WorldRaidModel::UUID()
{
    return QMModel::Util::GetUniqueID();
}

std::string WorldRaidModel::Locale()
{
    return Director::LocaleCode();
}

// The "locale" value sent with the calls, unlike Locale(), which gives the plain country code. It
// is "CN" for a player without purchases when either gem balance is above GemCeiling, and "empty"
// stands in for a missing code.
std::string WorldRaidModel::locale()
{
    const CommonStatus& common = CommonStatus::Instance();
    if ((common.MagicStone.Value() > GemCeiling || common.CMagicStone.Value() > GemCeiling)
        && !common.IsPurchasedUser()) {
        return "CN";
    }
    const std::string country = Locale();
    return country.empty() ? "empty" : country;
}

// Measured in played seconds, not wall time, so changing the device's clock has no effect. A
// stored 0 means that no change has been made yet.
bool WorldRaidModel::CanChangeNickname()
{
    const CommonStatus& common = CommonStatus::Instance();
    const std::int64_t changed = common.WorldRaidNickNameChangeTime.Value();
    return changed == 0
        || common.TotalPlayTimeInSecond.Value() - static_cast<double>(changed)
        >= static_cast<double>(NicknameChangeSeconds);
}

std::string WorldRaidModel::NickName()
{
    const WorldRaidModel* self = Instance();
    if (self != nullptr && self->m_nickName && !self->m_nickName->empty()) {
        return *self->m_nickName;
    }
    return Platform::StringFormat::Format(DefaultNickName, {UUID().substr(0, 7)});
}

// The pointer is taken from m_raidInfo, which each applied status replaces, so callers should
// fetch it again rather than keep it across frames. Null until the first status is applied.
WorldRaid::Raid* WorldRaidModel::GetCurrentRaid()
{
    WorldRaidModel* self = Instance();
    return self != nullptr ? self->m_currentRaid : nullptr;
}

bool WorldRaidModel::CanGetTicket()
{
    const CommonStatus& common = CommonStatus::Instance();
    const QMModel::SecValueInt32* normalFloor = CommonStatus::DungeonFloor(0);
    return normalFloor != nullptr && normalFloor->Value() > TicketFloor
        && common.WorldRaidTicket.Value() < CommonHeader::Instance().WorldRaidTicketInventory()
        && common.TotalPlayTimeInSecond.Value() - common.WorldRaidTicketGetTime.Value() >= TicketDropSeconds;
}

// Tests neither the stock limit nor the waiting time; CanGetTicket does that. Setting the get time
// restarts the wait of TicketDropSeconds, counted in played time.
void WorldRaidModel::GetTicket(std::int64_t amount)
{
    CommonStatus& common = CommonStatus::Instance();
    addSaturating(common.WorldRaidTicket, amount);
    common.WorldRaidTicketGetTime.SetValue(common.TotalPlayTimeInSecond.Value());
}

// Pays `amount` seconds of town income at `rate` percent. With 2.5 per second, amount 101 and rate
// 150, 252.5 is floored to 252, and 252 * 150 / 100 gives 378. Multiplying before dividing keeps
// the fraction of the rate.
std::int64_t WorldRaidModel::IncomePay(double perSecond, std::int64_t amount, std::int32_t rate)
{
    const double earned = std::floor(perSecond * static_cast<double>(amount));
    // Not a number, nothing earned, or more than int64 holds: clamped, never undefined.
    if (!(earned > 0)) {
        return 0;
    }
    // The literal is 2^63, one more than Int64Max, which a double cannot hold exactly; hence >=
    // and not >.
    const std::int64_t whole = earned >= 9.2233720368547758e18 ? Int64Max : static_cast<std::int64_t>(earned);
    return saturatingMul(whole, rate) / 100;
}

// Does not depend on income: 3 at rate 150 becomes 3 * 10 * 150 / 100 = 45.
std::int64_t WorldRaidModel::CoinPay(std::int64_t amount, std::int32_t rate)
{
    return amount > 0 ? saturatingMul(saturatingMul(amount, 10), rate) / 100 : 0;
}

Platform::HttpRequest WorldRaidModel::defaultGet(const std::string& api, Query extra) const
{
    Query query{{"app", AppName}, {"uuid", UUID()}, {"locale", locale()}};
    query.insert(query.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    return {.Method = Platform::HttpMethod::Get, .Url = ServerURL() + "/raid/world/" + api, .Query = std::move(query)};
}

// Finishes the body, so everything must have been written to it before. The query gets no app,
// uuid or locale; ConsumeReward, which sends them with a POST, starts from defaultGet instead.
Platform::HttpRequest WorldRaidModel::defaultPost(const std::string& api, PostParameter& body)
{
    return {.Method = Platform::HttpMethod::Post,
        .Url = ServerURL() + "/raid/world/" + api,
        .Headers = {{"Content-Type", "application/json"}},
        .Body = body.Finish()};
}

// Runs makeRequest at once and does not keep it, so callers may let it capture locals by
// reference; the action is kept until the reply and must own what it captures. Building the
// request happens inside the try as well, so a failure there or in Send leaves a null handle,
// which waitWWW turns into a null reply.
void WorldRaidModel::waitFor(const RequestMaker& makeRequest, const char* call, ReplyHandler action)
{
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    try {
        handle = Platform::HttpClient::Instance().Send(makeRequest());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("The raid call ") + call + " could not be sent: " + e.what());
    }
    StartRoutine(waitWWW(std::move(handle), call, std::move(action)));
}

// The parameters are taken by value because they must live in the coroutine's frame after waitFor
// has returned. An unsent, timed-out, failed or unreadable request leaves `reply` empty and ends
// in action(nullptr).
Engine::Routine WorldRaidModel::waitWWW(
    std::shared_ptr<Platform::HttpRequestHandle> request, std::string call, ReplyHandler action)
{
    // Even a request that could not be made answers on a later frame, as every other does.
    co_await Engine::NextFrame();
    const float deadline = now() + static_cast<float>(timeoutSeconds());
    while (request && !request->IsDone()) {
        if (now() >= deadline) {
            Platform::Log::Warning("The raid call " + call + " got no answer in time");
            // Nobody holds it any more, so the client drops it.
            request.reset();
            break;
        }
        co_await Engine::NextFrame();
    }
    std::optional<Response> reply;
    if (request) {
        if (const std::optional<std::string> error = request->Error()) {
            Platform::Log::Warning("The raid call " + call + " failed: " + *error);
        } else {
            try {
                reply.emplace(request->Text());
            } catch (const std::exception& e) {
                Platform::Log::Warning("The raid call " + call + " got a reply it cannot read: " + e.what());
            }
        }
    }
    if (reply) {
        try {
            // A handler may throw RaidReplyError on a missing or bad value; it is then run a
            // second time with null. Handlers must therefore read everything that can throw before
            // they change state or call back, or their caller would hear twice. Other exceptions
            // are not caught here.
            action(&*reply);
            co_return;
        } catch (const RaidReplyError& e) {
            Platform::Log::Warning("The raid call " + call + " got a reply it cannot use: " + e.what());
        }
    }
    action(nullptr);
}

void WorldRaidModel::updateRecord(const QMModel::JsonMap& records)
{
    if (!RaidJson::Has(records, "score") || !RaidJson::Has(records, "ranking") || !RaidJson::Has(records, "trycount")) {
        return;
    }
    // All three convert before any is replaced.
    const std::int64_t score = RaidJson::Long(records, "score");
    const std::int32_t ranking = RaidJson::Int(records, "ranking");
    const std::int32_t tries = RaidJson::Int(records, "trycount");
    m_currentScore = score;
    m_currentRanking = ranking;
    m_currentTryCount = tries;
}

// The callback's bool tells whether a new status was applied: it is false for a failure, but also
// when the present status is recent enough to be kept. In both early returns it runs before this
// method returns.
void WorldRaidModel::GetAllStatus(StatusCallback callback, bool force)
{
    if (!HasUUID()) {
        if (callback) {
            callback(false);
        }
        // The flag keeps the polling to one routine, however many callers come before the player
        // id exists.
        if (!m_bWaitingGetInfo) {
            m_bWaitingGetInfo = true;
            StartRoutine(getAllStatusAgain());
        }
        return;
    }
    // The interval holds only once a status has been applied, so a failed first call can be
    // repeated at once.
    if (!force && m_bReceivedInfo && m_lastGetInfoTime && now() - *m_lastGetInfoTime < StatusInterval) {
        if (callback) {
            callback(false);
        }
        return;
    }
    sendStatus(std::move(callback));
}

Engine::Routine WorldRaidModel::getAllStatusAgain()
{
    while (!HasUUID()) {
        co_await Engine::WaitForSecondsRealtime(PlayerIdPollSeconds);
    }
    GetAllStatus(nullptr, false);
}

void WorldRaidModel::sendStatus(StatusCallback callback)
{
    // Stamped on sending, so a call that later fails counts towards the interval too.
    m_lastGetInfoTime = now();
    waitFor([this] { return defaultGet("getinfo"); }, "getinfo",
        [this, callback = std::move(callback)](const Response* reply) {
            const bool applied = reply != nullptr && reply->IsSucceed();
            if (applied) {
                applyStatus(*reply);
            }
            if (callback) {
                callback(applied);
            }
            if (applied) {
                // Raised after the caller's own callback, and only when the new status is in
                // place.
                ActionGetAllStatus(true);
            }
        });
}

void WorldRaidModel::applyStatus(const Response& reply)
{
    // Everything is read before anything is replaced, so a reply lacking a key leaves the old status whole.
    const QMModel::JsonMap& info = RaidJson::RequireObject(reply.Dict(), "info");
    auto rewards = std::make_unique<WorldRaidReward>(RaidJson::RequireObject(info, "rewards"));
    auto raids = std::make_unique<WorldRaid>(RaidJson::RequireObject(info, "raids"));
    const QMModel::JsonMap* records = RaidJson::Object(info, "records");
    // Stays empty when "nick" is missing or not a string; NickName then falls back to the default
    // name.
    std::optional<std::string> nick;
    if (const auto found = info.find("nick"); found != info.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second.value)) {
            nick = *text;
        }
    }
    // The last step that can fail on a bad value, so it stands before the first assignment below.
    if (records != nullptr) {
        updateRecord(*records);
    }
    m_bReceivedInfo = true;
    m_rewardInfo = std::move(rewards);
    m_raidInfo = std::move(raids);
    // Taken again right after the swap, because the old pointer led to the raids just destroyed.
    m_currentRaid = &m_raidInfo->GetCurrentRaid();
    m_nickName = std::move(nick);
}

// Asks for a new status once the current raid's time has run out. One request is under way at a
// time, and m_nextRunOutRequestTime spaces them out, even after a success whose raid has run out
// as well.
void WorldRaidModel::FixedUpdate()
{
    if (m_currentRaid == nullptr || m_currentRaid->RemainSec() > 0 || m_bRunOutRequestInFlight
        || now() < m_nextRunOutRequestTime) {
        return;
    }
    // Must be set before the call: without a player id GetAllStatus calls back at once, and
    // setting the flag afterwards would leave it on and stop further requests.
    m_bRunOutRequestInFlight = true;
    GetAllStatus(
        [this](bool succeeded) {
            m_bRunOutRequestInFlight = false;
            m_nextRunOutRequestTime = now() + (succeeded ? RunOutRetrySeconds : RunOutRetryAfterFailureSeconds);
        },
        true);
}

// Needs an applied status for the raid's name. The token is stored before the callback reports
// success, so the callback may already rely on it.
void WorldRaidModel::RequestBattleToken(StatusCallback callback)
{
    if (!m_bReceivedInfo || !HasUUID() || m_currentRaid == nullptr) {
        callback(false);
        return;
    }
    const std::string raidName = m_currentRaid->Name();
    waitFor(
        [&] {
            return defaultGet("battle", {{"raid_name", raidName}});
        },
        "battle",
        [this, callback = std::move(callback)](const Response* reply) {
            if (reply == nullptr || !reply->IsSucceed()) {
                callback(false);
                return;
            }
            m_battleToken = reply->GetInt("token");
            callback(true);
        });
}

// Needs a token from RequestBattleToken, network time and a player id. On success the callback
// gets the amounts computed for payment after `rewardRate`, not the raw ones of the reply; on
// failure it gets zeros.
void WorldRaidModel::UploadScore(std::int64_t score, std::int32_t tryCount, std::int32_t rewardRate,
    const std::vector<HeroStatDesc>& heroes, UploadCallback callback)
{
    // The key holds the network minute, so without network time the service could only refuse it.
    if (!QMModel::NTPClient::IsLoaded() || !HasUUID()) {
        callback(false, 0, 0, 0);
        return;
    }
    const auto makeRequest = [&] {
        // The same masked score goes into the body and into the key, as does tryCount; changing a
        // value in one place alone would make the two disagree.
        const std::int64_t wireScore = Platform::RaidWire::MaskScore(score, m_battleToken);
        const std::int64_t utcSeconds = std::chrono::duration_cast<std::chrono::seconds>(
            QMModel::NTPClient::CurrentTimeInUniversal().time_since_epoch())
                                            .count();
        const CommonStatus& common = CommonStatus::Instance();
        PostParameter body;
        body.addValue("score", wireScore);
        body.addValue("key",
            Platform::RaidWire::Key(UUID(), wireScore, tryCount, m_battleToken, Platform::RaidWire::Minute(utcSeconds),
                [](std::span<const std::uint8_t> bytes) { return Platform::Crypto::Sha1(bytes); }));
        body.addValue("locale", locale());
        body.addValue("try_cnt", tryCount);
        body.addValue("gem", common.MagicStone.Value());
        body.addValue("cgem", common.CMagicStone.Value());
        body.addValue("cloud_id", QMModel::CloudSaveManager::GetAccessId());
        body.addValue("code", QMModel::QMUtil::GetCode());
        body.WritePropertyName("heros");
        body.StartArray();
        for (const HeroStatDesc& hero : heroes) {
            hero.WriteTo(body);
        }
        body.EndArray();
        return defaultPost("battle", body);
    };
    waitFor(makeRequest, "battle", [this, rewardRate, callback = std::move(callback)](const Response* reply) {
        if (reply == nullptr || !reply->IsSucceed()) {
            callback(false, 0, 0, 0);
            return;
        }
        const QMModel::JsonMap* reward = reply->GetObject("btreward");
        // The amounts and the record are converted before the first balance changes, so a bad
        // value leaves the balances untouched.
        const std::int64_t goldAmount = rewardAmount(reward, "gold");
        const std::int64_t fameAmount = rewardAmount(reward, "fame");
        const std::int64_t coinAmount = rewardAmount(reward, "coin");
        if (const QMModel::JsonMap* record = reply->GetObject("record")) {
            updateRecord(*record);
        }
        // Gold and fame arrive as seconds of town income and are priced at the income of this
        // moment; coins arrive as a plain count.
        const std::int64_t gold = IncomePay(TownIncomeLink->GoldEarnPerSecond(), goldAmount, rewardRate);
        const std::int64_t fame = IncomePay(TownIncomeLink->FameEarnPerSecond(), fameAmount, rewardRate);
        const std::int64_t coin = CoinPay(coinAmount, rewardRate);
        CommonStatus& common = CommonStatus::Instance();
        addSaturating(common.Gold, gold);
        addSaturating(common.Fame, fame);
        addSaturating(common.Coin, coin);
        if (DataManager* manager = DataManager::Instance()) {
            manager->SaveData();
        }
        callback(true, gold, fame, coin);
    });
}

// Callers test CanChangeNickname first: when it is too early, this returns without calling back.
void WorldRaidModel::ChangeNickname(const std::string& nickname, StatusCallback callback)
{
    if (!CanChangeNickname()) {
        return;
    }
    const auto makeRequest = [&] {
        PostParameter body;
        body.addValue("nick", nickname);
        body.addValue("locale", locale());
        return defaultPost("nick", body);
    };
    waitFor(makeRequest, "nick", [this, callback = std::move(callback)](const Response* reply) {
        if (reply == nullptr || !reply->IsSucceed()) {
            callback(false);
            return;
        }
        // The name kept is the one in the reply, not the one asked for. It is read before the
        // change time is set, so a reply without it does not start the waiting time.
        std::string nick = reply->GetString("nick");
        CommonStatus& common = CommonStatus::Instance();
        common.WorldRaidNickNameChangeTime.SetValue(
            static_cast<std::int64_t>(std::floor(common.TotalPlayTimeInSecond.Value())));
        m_nickName = std::move(nick);
        callback(true);
    });
}

// Only fetches the reward and pays nothing. The two pointers lead into the reply, so they hold
// only during the callback. Both objects are looked up before the callback runs, so if one is
// missing, it is called just once, with nulls.
void WorldRaidModel::GetReward(WorldRaid::Type raid, RewardCallback callback)
{
    const std::string raidName = WorldRaid::Name(static_cast<int>(raid));
    waitFor(
        [&] {
            return defaultGet("reward", {{"raid_name", raidName}});
        },
        "reward",
        [callback = std::move(callback)](const Response* reply) {
            if (reply == nullptr || !reply->IsSucceed()) {
                callback(nullptr, nullptr);
                return;
            }
            callback(
                &RaidJson::RequireObject(reply->Dict(), "reward"), &RaidJson::RequireObject(reply->Dict(), "record"));
        });
}

// Goes to the same "reward" address as GetReward, but as a POST: the player's id stays in the
// query and the raid's name moves into the body. Local balances are left to the caller.
void WorldRaidModel::ConsumeReward(WorldRaid::Type raid, StatusCallback callback)
{
    const std::string raidName = WorldRaid::Name(static_cast<int>(raid));
    const auto makeRequest = [&] {
        PostParameter body;
        body.addValue("raid_name", raidName);
        body.addValue("locale", locale());
        Platform::HttpRequest request = defaultGet("reward");
        request.Method = Platform::HttpMethod::Post;
        request.Headers = {{"Content-Type", "application/json"}};
        request.Body = body.Finish();
        return request;
    };
    waitFor(makeRequest, "reward",
        [callback = std::move(callback)](const Response* reply) { callback(reply != nullptr && reply->IsSucceed()); });
}

WorldRaidRanking& WorldRaidModel::rankers(WorldRaid::Type type)
{
    std::unique_ptr<WorldRaidRanking>& list = m_rankersInfo.at(static_cast<std::size_t>(type));
    if (!list) {
        list = std::make_unique<WorldRaidRanking>(type);
    }
    return *list;
}

// Answers from the cache, before returning, when the list needs no update. After a failed call the
// callback gets null, but the cached list stays for later requests.
void WorldRaidModel::RequestHighRankersInfo(WorldRaid::Type type, RankersCallback callback)
{
    const std::string raidName = WorldRaid::Name(static_cast<int>(type));
    if (WorldRaidRanking* cached = m_rankersInfo[static_cast<std::size_t>(type)].get()) {
        const bool calculating = m_raidInfo && m_raidInfo->GetRaid(type).IsCalculating();
        const WorldRaid::Type current = m_raidInfo ? m_raidInfo->CurrentRaidType() : WorldRaid::Type::GREEN_DRAGON;
        if (!cached->NeedUpdate(current, calculating)) {
            callback(cached);
            return;
        }
    }
    waitFor(
        [&] {
            return defaultGet("highranker", {{"raid_name", raidName}});
        },
        "highranker",
        [this, type, callback = std::move(callback)](const Response* reply) {
            const QMModel::JsonList* list
                = reply != nullptr && reply->IsSucceed() ? reply->GetList("rankers") : nullptr;
            if (list == nullptr) {
                callback(nullptr);
                return;
            }
            // Parsed into a new list first, so a bad ranker leaves the cached one as it was.
            WorldRaidRanking fresh(type);
            fresh.Parse(list);
            WorldRaidRanking& cached = rankers(type);
            // Assigned into the existing object, so the list keeps its address and a pointer from
            // an earlier callback now shows the new contents.
            cached = std::move(fresh);
            callback(&cached);
        });
}

// Works only after RequestHighRankersInfo has cached a list for this raid type; otherwise the
// callback gets nulls at once. Details fetched earlier are answered from the cache. The name
// points to a local copy, so the callback must copy it to keep it.
void WorldRaidModel::RequestHighRankerStat(WorldRaid::Type type, int ranking, RankerStatCallback callback)
{
    WorldRaidRanking* cached = m_rankersInfo.at(static_cast<std::size_t>(type)).get();
    if (cached == nullptr) {
        callback(nullptr, nullptr);
        return;
    }
    if (const std::vector<HeroStatDesc>* heroes = cached->GetStat(ranking)) {
        const std::string name = cached->GetName(ranking);
        callback(heroes, &name);
        return;
    }
    const std::string raidName = WorldRaid::Name(static_cast<int>(type));
    waitFor(
        [&] {
            return defaultGet("rankerstat", {{"raid_name", raidName}, {"ranking", std::to_string(ranking)}});
        },
        "rankerstat",
        [this, type, ranking, callback = std::move(callback)](const Response* reply) {
            const QMModel::JsonList* list = reply != nullptr && reply->IsSucceed() ? reply->GetList("heros") : nullptr;
            // Looked up when the reply arrives, so the details go into the list as it is then.
            WorldRaidRanking* cached = m_rankersInfo[static_cast<std::size_t>(type)].get();
            if (list == nullptr || cached == nullptr) {
                callback(nullptr, nullptr);
                return;
            }
            std::vector<HeroStatDesc> heroes;
            for (const QMModel::JsonValue& entry : *list) {
                const auto* hero = std::get_if<QMModel::JsonMap>(&entry.value);
                if (hero == nullptr) {
                    // Thrown before SetStat, so a bad entry leaves the cached details as they
                    // were.
                    throw RaidReplyError("A raid ranker's hero is not an object");
                }
                heroes.emplace_back(*hero);
            }
            std::string nickname = reply->GetString("nickname");
            cached->SetStat(ranking, std::move(heroes), std::move(nickname));
            const std::string name = cached->GetName(ranking);
            // `heroes` was moved into the cache, so the callback is given the cache's own list.
            callback(cached->GetStat(ranking), &name);
        });
}

} // namespace Model
