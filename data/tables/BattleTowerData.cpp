/*
 * Turns the 22 cells of one tower row into named values by position and derives totals, the boss
 * grade and the reward's kind and sprite from them. The derived values are computed at each call,
 * and numbers outside the known ranges are rejected then, not on construction.
 */
#include "data/tables/BattleTowerData.h"

#include <stdexcept>

namespace Model {

// Positions must match the table's column order. The enemy and hero groups each run C, B, A, so
// cells 4 to 6 are enemy counts and 7 to 9 enhanced heroes.
BattleTowerData::BattleTowerData(const std::array<std::int32_t, Cells>& c)
    : Floor(c[0])
    , ATTLv(c[1])
    , HPLv(c[2])
    , CraftLv(c[3])
    , EnemyCCounts(c[4], 1)
    , EnemyBCounts(c[5], 1)
    , EnemyACounts(c[6], 1)
    , HeroCEnhance(c[7], 1)
    , HeroBEnhance(c[8], 1)
    , HeroAEnhance(c[9], 1)
    , HeroCEpic(c[10], 1)
    , HeroBEpic(c[11], 1)
    , HeroAEpic(c[12], 1)
    , HeroCUnique(c[13], 1)
    , HeroBUnique(c[14], 1)
    , HeroAUnique(c[15], 1)
    , BossHero(c[16], 1)
    , BaseReward(c[17], 1)
    , RewardTypeNumber(c[18], 1)
    , Reward(c[19], 1)
    , RuneRewardMin(c[20], 1)
    , RuneRewardMax(c[21], 1)
{
}

std::string BattleTowerData::BossGrade() const
{
    switch (BossHero.Value()) {
    case 1:
        return "C";
    case 2:
        return "B";
    case 3:
        return "A";
    default:
        // A boss cell of 0 also ends here, so a row can be built with it but has no grade.
        throw std::invalid_argument("No boss grade " + BossHero.ToString());
    }
}

std::int32_t BattleTowerData::EnhancedHeros() const
{
    return HeroCEnhance.Value() + HeroBEnhance.Value() + HeroAEnhance.Value();
}

std::int32_t BattleTowerData::EpicHeros() const
{
    return HeroCEpic.Value() + HeroBEpic.Value() + HeroAEpic.Value();
}

std::int32_t BattleTowerData::UniqueHeros() const
{
    return HeroCUnique.Value() + HeroBUnique.Value() + HeroAUnique.Value();
}

std::int32_t BattleTowerData::TotalEnemiesCount() const
{
    return EnemyCCounts.Value() + EnemyBCounts.Value() + EnemyACounts.Value();
}

BattleTowerRewardType BattleTowerData::RewardType() const
{
    const std::int32_t number = RewardTypeNumber.Value();
    // Accepts 0 to 5; NumberOfTypes itself is out of range. RewardSprite relies on this check
    // before it indexes its array.
    if (number < 0 || number >= static_cast<std::int32_t>(BattleTowerRewardType::NumberOfTypes)) {
        throw std::invalid_argument("No tower reward type " + std::to_string(number));
    }
    return static_cast<BattleTowerRewardType>(number);
}

std::string BattleTowerData::RewardSprite() const
{
    // In BattleTowerRewardType order: TouchGold, 3, gives "ui_cash_11". A new reward type needs an
    // entry here, or its index would run past the end.
    static const std::array<std::string, 6> sprites
        = {"ui_main_4", "ui_main_6", "ui_main_5", "ui_cash_11", "ui_package_18", "ui_package_19"};
    return sprites[static_cast<std::size_t>(RewardType())];
}

} // namespace Model
