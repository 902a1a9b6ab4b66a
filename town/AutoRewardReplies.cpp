/*
 * Reads replies and stored text as JSON and reduces them to flags and key lists. Each method
 * parses its own text and shares no state with the others. Where the difference matters to the
 * caller, an unusable text gives no value, which stays distinct from an empty list or a refusal.
 */
#include "town/AutoRewardReplies.h"

#include <algorithm>
#include <stdexcept>

#include "framework/model/JsonWriter.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace Model {
namespace {

// A reply body as a JSON object, or none.
std::optional<Platform::Json> replyObject(std::string_view body)
{
    std::optional<Platform::Json> reply = Platform::Json::TryParse(body);
    if (!reply || !reply->IsObject()) {
        return std::nullopt;
    }
    return reply;
}

// Tries the key on a throwaway writer, so one it refuses is dropped here and does not throw later,
// when the redeemed keys are written.
bool canRemember(const std::string& key)
{
    try {
        QMModel::JsonWriter probe;
        probe.StartArray();
        probe.WriteValue(key);
        probe.EndArray();
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// A missing member arrives as null and counts as not 1; so does the string "1".
bool isOne(const Platform::Json* value)
{
    return value != nullptr && value->IsNumber() && value->AsDouble() == 1;
}

} // namespace

bool AutoRewardReplies::HasReward(std::string_view body)
{
    const std::optional<Platform::Json> reply = replyObject(body);
    return isOne(reply ? reply->Find("hasReward") : nullptr);
}

std::optional<std::vector<std::string>> AutoRewardReplies::RewardKeys(std::string_view body)
{
    const std::optional<Platform::Json> reply = replyObject(body);
    const Platform::Json* list = reply ? reply->Find("rewards") : nullptr;
    if (list == nullptr || !list->IsArray()) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const Platform::Json& item : list->AsArray()) {
        if (!item.IsString() || !canRemember(item.AsString())) {
            Platform::Log::Warning("AutoRewards : a reward key that is no text is left alone");
            continue;
        }
        // A repeated key keeps its first place: a, b, a becomes a, b.
        if (std::find(keys.begin(), keys.end(), item.AsString()) == keys.end()) {
            keys.push_back(item.AsString());
        }
    }
    return keys;
}

std::optional<bool> AutoRewardReplies::CouponAccepted(std::string_view body)
{
    const std::optional<Platform::Json> reply = replyObject(body);
    const Platform::Json* result = reply ? reply->Find("result") : nullptr;
    // A reply of {} gives no value, while {"result": 0} gives false, which is an answer.
    if (result == nullptr) {
        return std::nullopt;
    }
    return isOne(result);
}

std::optional<std::vector<std::string>> AutoRewardReplies::UsedKeys(std::string_view stored)
{
    const std::optional<Platform::Json> list = Platform::Json::TryParse(stored);
    if (!list || !list->IsArray()) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const Platform::Json& item : list->AsArray()) {
        // A bad entry is skipped alone and does not cost the rest of the list.
        if (item.IsString() && canRemember(item.AsString())) {
            keys.push_back(item.AsString());
        }
    }
    return keys;
}

} // namespace Model
