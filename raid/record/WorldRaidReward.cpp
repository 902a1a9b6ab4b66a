/*
 * Copies the ranking and try tables out of a reply and offers their keys in numeric order, which
 * the text keys would not have by themselves: "10" sorts before "9" as text. Each key list is
 * sorted on first request and then kept.
 */
#include "raid/record/WorldRaidReward.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "raid/record/Response.h"

namespace Model {
namespace {

// Keys are decimal texts; one that is not a number sorts after every number.
std::int64_t keyValue(const std::string& key)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key has to be consumed, so "12a" or a number too large for 64 bits also gets the
    // maximum value.
    return error == std::errc() && end == key.data() + key.size() ? value : std::numeric_limits<std::int64_t>::max();
}

std::vector<std::string> sortedKeys(const QMModel::JsonMap& table, bool largestFirst)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(), [largestFirst](const std::string& a, const std::string& b) {
        return largestFirst ? keyValue(a) > keyValue(b) : keyValue(a) < keyValue(b);
    });
    return keys;
}

} // namespace

WorldRaidReward::WorldRaidReward(const QMModel::JsonMap& rewards)
    : m_ranking(RaidJson::RequireObject(rewards, "ranking"))
{
    if (const QMModel::JsonMap* tries = RaidJson::Object(rewards, "try")) {
        m_try = *tries;
    }
}

const std::vector<std::string>& WorldRaidReward::RankingRewardKeys()
{
    // The tables are filled only in the constructor, so the list sorted once stays right.
    if (!m_rankingKeys) {
        m_rankingKeys = sortedKeys(m_ranking, false);
    }
    return *m_rankingKeys;
}

const std::vector<std::string>& WorldRaidReward::TryRewardKeys()
{
    if (!m_tryKeys) {
        m_tryKeys = sortedKeys(m_try, true);
    }
    return *m_tryKeys;
}

} // namespace Model
