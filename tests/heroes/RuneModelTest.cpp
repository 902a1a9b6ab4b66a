/*
 * Checks rune upgrades on the model alone: which rune may be drawn, what a draw costs and how
 * often each comes up. A store's total rune level picks the price row, the caps decide which runes
 * can still rise, and the common wallet pays. tryUpgradeRune returns the raised rune, or
 * NumberOfRunes when nothing was done.
 */
#include <array>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "heroes/RuneModel.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

// Grade-C caps of the packaged rune table, in rune order.
constexpr std::array<int, 7> CapsC = {30, 10, 10, 10, 20, 10, 30};

class Runes : public HeroesFixture {
protected:
    // Gives far more money than the draws cost, so that caps and weights decide the outcome unless
    // a test lowers the wallet itself.
    Runes()
    {
        CommonStatus::Instance().Gold.SetValue(1'000'000'000'000);
        CommonStatus::Instance().Rune.SetValue(1'000'000);
    }
    static RuneModel& runes() { return RuneModel::Instance(); }
    // Writes the levels straight into the store, without a draw or a payment.
    static void setLevels(const std::array<int, 7>& levels)
    {
        StoreStatus& store = Store(StoreType::Warrior);
        for (int rune = 0; rune < 7; ++rune) {
            store.Runes[static_cast<std::size_t>(rune)].SetValue(levels[static_cast<std::size_t>(rune)]);
        }
    }
};

} // namespace

TEST_F(Runes, OnlyTheRunesThatCanRiseAreDrawnAndTheTotalLevelSetsThePrice)
{
    std::array<int, 7> levels = CapsC;
    // Every other rune is at its cap, so each draw can only raise this one, 30 times from 0 to its
    // cap of 30.
    levels[static_cast<std::size_t>(Rune::GoldProfit)] = 0;
    setLevels(levels);
    CommonStatus& wallet = CommonStatus::Instance();
    for (int i = 0; i < 30; ++i) {
        // Read before the upgrade, because the price belongs to the level being left. The caps add
        // up to 120, so the totals run from 90 to 119 here.
        const int total = Store(StoreType::Warrior).GetTotalRuneLevel();
        const RuneData& row = *runes().GetRuneData(total, 0);
        const std::int64_t gold = wallet.Gold.Value();
        const std::int64_t stones = wallet.Rune.Value();
        ASSERT_EQ(runes().tryUpgradeRune(0), Rune::GoldProfit);
        EXPECT_EQ(wallet.Gold.Value(), gold - row.NeedGold.Value());
        EXPECT_EQ(wallet.Rune.Value(), stones - row.NeedRunes.Value());
    }
    // 30 levels x 5 = 150.
    EXPECT_EQ(runes().GetRuneBonus(0, Rune::GoldProfit), 150) << "5 a level";
    EXPECT_EQ(runes().GetRuneBonus(0, Rune::CriticalRate), 5000);

    const std::int64_t gold = wallet.Gold.Value();
    EXPECT_FALSE(runes().CanUpgradeRune(0)) << "every rune is at its cap";
    EXPECT_EQ(runes().tryUpgradeRune(0), Rune::NumberOfRunes);
    EXPECT_EQ(wallet.Gold.Value(), gold);
    // The total is now 120, for which the table has no row.
    EXPECT_EQ(runes().GetRuneData(Store(StoreType::Warrior).GetTotalRuneLevel(), 0), nullptr) << "past the table";
}

TEST_F(Runes, ShortMoneyChangesNothing)
{
    const RuneData& first = *runes().GetRuneData(0, 0);
    // Each pair is one short in a single currency, first gold and then stones, so both limits are
    // tested on their own.
    for (const auto& [gold, stones] : {std::pair{first.NeedGold.Value() - 1, first.NeedRunes.Value()},
             std::pair{first.NeedGold.Value(), first.NeedRunes.Value() - 1}}) {
        CommonStatus::Instance().Gold.SetValue(gold);
        CommonStatus::Instance().Rune.SetValue(stones);
        EXPECT_FALSE(runes().CanUpgradeRune(0));
        EXPECT_EQ(runes().tryUpgradeRune(0), Rune::NumberOfRunes);
        EXPECT_EQ(Store(StoreType::Warrior).GetTotalRuneLevel(), 0);
        EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold);
    }
    // The exact price is enough and leaves no gold.
    CommonStatus::Instance().Gold.SetValue(first.NeedGold.Value());
    CommonStatus::Instance().Rune.SetValue(first.NeedRunes.Value());
    EXPECT_TRUE(runes().CanUpgradeRune(0));
    EXPECT_NE(runes().tryUpgradeRune(0), Rune::NumberOfRunes);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 0);
}

TEST_F(Runes, DrawsFollowTheGradeWeights)
{
    constexpr int draws = 5000;
    std::array<int, 8> counts{};
    for (int i = 0; i < draws; ++i) {
        // Back to level 0 before each draw, so no rune nears its cap and the weights stay the same
        // for all 5000.
        setLevels({});
        ++counts[static_cast<std::size_t>(runes().tryUpgradeRune(0))];
    }
    // Slot 7 would collect NumberOfRunes, the result of a draw that failed.
    EXPECT_EQ(counts[7], 0);
    // Weights 32, 8, 8, 6, 8, 8, 30 out of 100.
    EXPECT_NEAR(counts[static_cast<std::size_t>(Rune::HP)] / double(draws), 0.32, 0.03);
    // The margins are about four and a half standard deviations for 5000 draws (near 0.0034 for a
    // share of 0.06), so a chance failure is very unlikely.
    EXPECT_NEAR(counts[static_cast<std::size_t>(Rune::CriticalRate)] / double(draws), 0.06, 0.015);
    EXPECT_NEAR(counts[static_cast<std::size_t>(Rune::GoldProfit)] / double(draws), 0.30, 0.03);
}
