/*
 * Carries a ranking request from its making to the storing of the rank in its reply. The public
 * calls pack board, kind, badge wish and earlier rank into a Request; send checks the player and
 * starts waitForReply as a routine on the singleton, ReadRanking judges the body, and arrived
 * writes the records before raising the signal. The earlier rank travels with the request because
 * the stored one is already overwritten when a listener hears of the new one.
 */
#include "services/RankingModel.h"

#include <exception>
#include <limits>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "framework/model/ServiceAddress.h"
#include "framework/model/Util.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "shell/PostParameter.h"

namespace Model {
namespace {

bool postedBit(int bit)
{
    // The shift binds tighter than the &, so one bit is tested: a saved 17 has both bit 0 and bit
    // 4 set.
    return (CommonStatus::Instance().RankingPosted.Value() >> bit & 1) != 0;
}

void setPostedBit(int bit, bool posted)
{
    QMModel::SecValueInt32& value = CommonStatus::Instance().RankingPosted;
    const std::int32_t mask = std::int32_t{1} << bit;
    // Only the masked bit changes: setting bit 4 (mask 16) on a saved 1 gives 17, and clearing it
    // gives 1 again.
    value.SetValue(posted ? (value.Value() | mask) : (value.Value() & ~mask));
}

int storedRank(const char* key)
{
    return Platform::Preferences::Instance().GetInt(key, -1);
}

int floorOf(int mode)
{
    const QMModel::SecValueInt32* floor = CommonStatus::DungeonFloor(mode);
    return floor != nullptr ? floor->Value() : 0;
}

// A whole number of the reply, whichever width it was read as.
std::optional<std::int64_t> integer(const QMModel::JsonMap& reply, const char* key)
{
    const auto found = reply.find(key);
    if (found == reply.end()) {
        return std::nullopt;
    }
    if (const auto* small = std::get_if<std::int32_t>(&found->second.value)) {
        return *small;
    }
    if (const auto* large = std::get_if<std::int64_t>(&found->second.value)) {
        return *large;
    }
    return std::nullopt;
}

} // namespace

std::string RankingModel::DungeonURL()
{
    return QMModel::ServiceAddress::Base(QMModel::ServiceAddress::Ranking) + "/prod/dungeon";
}

std::string RankingModel::TowerURL()
{
    return QMModel::ServiceAddress::Base(QMModel::ServiceAddress::Ranking) + "/prod/tower";
}

bool RankingModel::IsDungeonRankingPosted()
{
    return postedBit(DungeonPostedBit);
}

void RankingModel::SetDungeonRankingPosted(bool posted)
{
    setPostedBit(DungeonPostedBit, posted);
}

bool RankingModel::IsTowerRankingPosted()
{
    return postedBit(TowerPostedBit);
}

void RankingModel::SetTowerRankingPosted(bool posted)
{
    setPostedBit(TowerPostedBit, posted);
}

int RankingModel::DungeonRanking()
{
    return storedRank(DungeonPreference);
}

void RankingModel::SetDungeonRanking(int rank)
{
    Platform::Preferences::Instance().SetInt(DungeonPreference, rank + 1);
}

int RankingModel::TowerRanking()
{
    return storedRank(TowerPreference);
}

void RankingModel::SetTowerRanking(int rank)
{
    Platform::Preferences::Instance().SetInt(TowerPreference, rank + 1);
}

int RankingModel::DungeonScore()
{
    // Floors 40, 20 and 10 give 40 + 40 + 30 = 110. A mode without a floor record counts as 0.
    return floorOf(0) + 2 * floorOf(1) + 3 * floorOf(2);
}

int RankingModel::TowerFloor()
{
    // The floor after the last one cleared: 12 cleared is sent as 13.
    return BattleTowerStatus::Instance().LastClearFloor.Value() + 1;
}

bool RankingModel::canUseRanking()
{
    const CommonStatus& status = CommonStatus::Instance();
    // Both gem counts must be below the ceiling, so 999,999 passes and 1,000,000 does not, unless
    // the player has purchased.
    return (status.MagicStone.Value() < GemCeiling && status.CMagicStone.Value() < GemCeiling)
        || status.IsPurchasedUser();
}

void RankingModel::StartRankings()
{
    // arrived sets the posted bit only after an accepted reply, so a post that failed is tried
    // again at the next call.
    if (IsDungeonRankingPosted()) {
        GetDungeonRanking(true);
    } else {
        PostDungeonRanking(true);
    }
    if (IsTowerRankingPosted()) {
        GetTowerRanking(false);
    } else {
        PostTowerRanking(false);
    }
}

void RankingModel::GetDungeonRanking(bool showRanking)
{
    send({Board::Dungeon, false, showRanking, DungeonRanking()}, DungeonScore());
}

void RankingModel::PostDungeonRanking(bool showRanking)
{
    // 99 is the first score sent. Below that the posted bit stays as it is, so StartRankings comes
    // back to posting until the score is high enough.
    if (DungeonScore() > LeastPostedScore) {
        send({Board::Dungeon, true, showRanking, DungeonRanking()}, DungeonScore());
    }
}

void RankingModel::GetTowerRanking(bool showRanking)
{
    RankingModel* self = Instance();
    // Unlike the other three requests, this one passes on the rank kept from before the last post,
    // not the stored one. The -1 without a singleton goes nowhere, since send then returns.
    send({Board::Tower, false, showRanking, self != nullptr ? self->PreviousTowerRanking : -1}, TowerFloor());
}

void RankingModel::PostTowerRanking(bool showRanking)
{
    send({Board::Tower, true, showRanking, TowerRanking()}, TowerFloor());
}

void RankingModel::send(Request request, int score)
{
    RankingModel* self = Instance();
    if (!canUseRanking() || self == nullptr) {
        return;
    }
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    try {
        const std::string url = request.board == Board::Dungeon ? DungeonURL() : TowerURL();
        if (request.post) {
            PostParameter param;
            param.addValue("score", std::int32_t{score});
            handle = param.MakeRequest(url);
        } else {
            handle = Platform::HttpClient::Instance().Send(
                {.Method = Platform::HttpMethod::Get, .Url = url + "?score=" + std::to_string(score)});
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("The ranking request could not be made: ") + e.what());
        return;
    }
    // The routine takes the handle and the Request by value, because it runs on after this call
    // has returned.
    self->StartRoutine(waitForReply(std::move(handle), request));
}

Engine::Routine RankingModel::waitForReply(std::shared_ptr<Platform::HttpRequestHandle> handle, Request request)
{
    while (!handle->IsDone()) {
        co_await Engine::NextFrame();
    }
    if (const std::optional<std::string> error = handle->Error()) {
        Platform::Log::Warning("The ranking request failed: " + *error);
        co_return;
    }
    const std::optional<int> rank = ReadRanking(handle->Text());
    // Looked up again here because frames may have passed since send; if the singleton is gone,
    // the rank is dropped.
    RankingModel* self = Instance();
    if (rank && self != nullptr) {
        self->arrived(request, *rank);
    }
}

void RankingModel::arrived(const Request& request, int rank)
{
    if (request.board == Board::Dungeon) {
        if (request.post) {
            SetDungeonRankingPosted(true);
        }
        SetDungeonRanking(rank);
        if (request.showRanking) {
            DungeonRankingArrived(request.befRanking);
        }
        return;
    }
    if (request.post) {
        SetTowerRankingPosted(true);
        // Must come before SetTowerRanking, which overwrites the stored rank. With 8 stored and a
        // reply of 4, this keeps 8 and the store then holds 5.
        PreviousTowerRanking = TowerRanking();
    }
    SetTowerRanking(rank);
    if (request.showRanking) {
        TowerRankingArrived(request.befRanking);
    }
}

std::optional<int> RankingModel::ReadRanking(std::string_view body)
{
    QMModel::JsonMap reply;
    try {
        reply = QMModel::Util::parseJson(body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A missing or non-integer "result" is an empty optional, which compares unequal to 0 and is
    // therefore refused just like an error code.
    const std::optional<std::int64_t> result = integer(reply, "result");
    const std::optional<std::int64_t> ranking = integer(reply, "ranking");
    // Stored as rank + 1, so the largest int is no rank.
    if (result != 0 || !ranking || *ranking < 0 || *ranking >= std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*ranking);
}

} // namespace Model
