#pragma once

#include <cstdint>
#include <vector>

#include "framework/model/ModelBase.h"

namespace Model {

enum class BossRewardType : int {
    None = -1,
    Gold_Small = 0,
    Gold_Medium = 1,
    Gold_Large = 2,
    Fame_Small = 3,
    Fame_Medium = 4,
    Fame_Large = 5,
    Gem_Small = 6,
    Gem_Medium = 7,
    Gem_Large = 8,
    TouchGold = 9,
    Captain_Damage = 10,
    Captain_HP = 11,
    Captain_Defence = 12,
    NumberOfTypes = 13,
};

// One offer of rewards, every entry None when made.
struct BossReward {
    explicit BossReward(std::size_t length)
        : Rewards(length, BossRewardType::None)
    {
    }
    std::vector<BossRewardType> Rewards;
};

// The rewards a killed boss offers, of which the player takes one. A gem reward of a size comes again only half an
// hour after one of that size was taken; those times live in memory only.
class BossMonsterModel final : public QMModel::ModelBase<BossMonsterModel> {
public:
    static constexpr std::size_t RewardsPerClear = 3;
    static constexpr std::int64_t GemTimingLimit = 1'800'000;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // Three different rewards, drawn by tier from the last entry to the first; the first boss ever always offers
    // the medium gems last.
    BossReward GetReward();
    // Throws std::invalid_argument for a tier outside 0 .. 2.
    BossRewardType getRewardInTier(int tier, const BossReward& offer) const;
    // 0 for a captain bonus at its top; throws std::invalid_argument for a type outside the rewards.
    std::int64_t GetQuantity(BossRewardType type) const;
    // Pays the reward; false and nothing for a captain bonus at its top.
    bool Apply(BossRewardType type);
    bool IsMax(BossRewardType type) const;

    std::int64_t lastRewardTimingGemSmall = 0;
    std::int64_t lastRewardTimingGemMed = 0;
    std::int64_t lastRewardTimingGemLarge = 0;
};

} // namespace Model
