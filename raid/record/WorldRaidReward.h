#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/model/Util.h"

namespace Model {

// The reward tables of the raids: rows of the ranking reward keyed by the last position they cover, rows of the
// try reward keyed by a number of tries; each row a reward object of reward keys.
class WorldRaidReward {
public:
    // From the status's "rewards"; throws RaidReplyError when "ranking" is not an object. A missing "try" counts
    // as an empty one.
    explicit WorldRaidReward(const QMModel::JsonMap& rewards);

    const QMModel::JsonMap& RankingReward() const { return m_ranking; }
    const QMModel::JsonMap& TryReward() const { return m_try; }
    // Smallest first.
    const std::vector<std::string>& RankingRewardKeys();
    // Largest first.
    const std::vector<std::string>& TryRewardKeys();

private:
    QMModel::JsonMap m_ranking;
    QMModel::JsonMap m_try;
    std::optional<std::vector<std::string>> m_rankingKeys;
    std::optional<std::vector<std::string>> m_tryKeys;
};

} // namespace Model
