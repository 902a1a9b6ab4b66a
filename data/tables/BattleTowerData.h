#pragma once

#include <array>
#include <string>

#include "framework/model/SecValueInt32.h"

namespace Model {

// The kind of a floor's first-clear reward.
enum class BattleTowerRewardType : std::int32_t {
    Gold = 0,
    Fame = 1,
    MagicStone = 2,
    TouchGold = 3,
    GoldGembleTicket = 4,
    DiamondGembleTicket = 5,
    NumberOfTypes = 6,
};

// One tower floor: the enemy team, the rewards.
class BattleTowerData {
public:
    static constexpr int Cells = 22;

    explicit BattleTowerData(const std::array<std::int32_t, Cells>& cells);

    // "C", "B" or "A"; throws std::invalid_argument for another boss grade.
    std::string BossGrade() const;
    std::int32_t EnhancedHeros() const;
    std::int32_t EpicHeros() const;
    std::int32_t UniqueHeros() const;
    std::int32_t TotalEnemiesCount() const;
    // Throws std::invalid_argument for a number that is not a reward type.
    BattleTowerRewardType RewardType() const;
    std::string RewardSprite() const;

    // 0-based.
    const std::int32_t Floor;
    const std::int32_t ATTLv;
    const std::int32_t HPLv;
    const std::int32_t CraftLv;
    const QMModel::SecValueInt32 EnemyCCounts;
    const QMModel::SecValueInt32 EnemyBCounts;
    const QMModel::SecValueInt32 EnemyACounts;
    const QMModel::SecValueInt32 HeroCEnhance;
    const QMModel::SecValueInt32 HeroBEnhance;
    const QMModel::SecValueInt32 HeroAEnhance;
    const QMModel::SecValueInt32 HeroCEpic;
    const QMModel::SecValueInt32 HeroBEpic;
    const QMModel::SecValueInt32 HeroAEpic;
    const QMModel::SecValueInt32 HeroCUnique;
    const QMModel::SecValueInt32 HeroBUnique;
    const QMModel::SecValueInt32 HeroAUnique;
    // 1 C, 2 B, 3 A.
    const QMModel::SecValueInt32 BossHero;
    // Gold after every fight.
    const QMModel::SecValueInt32 BaseReward;
    const QMModel::SecValueInt32 RewardTypeNumber;
    const QMModel::SecValueInt32 Reward;
    const QMModel::SecValueInt32 RuneRewardMin;
    const QMModel::SecValueInt32 RuneRewardMax;
};

} // namespace Model
