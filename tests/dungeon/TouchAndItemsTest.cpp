// Gold for battle-field touches, and the dungeon items bought and upgraded with gems.
#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/MonsterModel.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::DungeonFixture;
using Items = DungeonDecoStatus::Items;

namespace {

class TouchGold : public DungeonFixture {
protected:
    TouchGold()
    {
        CommonStatus::Instance().Level.SetValue(0);
        MonsterModel::Instance().setMonster(0, false);
        CommonStatus::Instance().Gold.SetValue(0);
        // The handler writes to this object's counter. Its connection is declared after that
        // counter and so is destroyed before it.
        m_coinsShown = touch.GoldPaid.Connect([this] { ++coins; });
    }
    // One second of frames of `frameSeconds`, with `tapsPerFrame` taps in each.
    int tapForOneSecond(float frameSeconds, int tapsPerFrame)
    {
        int counted = 0;
        // The small margin keeps rounding from adding a frame: sixty steps of a 60th may sum to
        // just under 1, and the loop would then run a 61st time.
        for (float t = 0; t < 1.0f - 1e-4f; t += frameSeconds) {
            // Time moves on before the taps of a frame, so the first taps already have one frame's
            // time behind them.
            touch.Update(frameSeconds, false);
            for (int i = 0; i < tapsPerFrame; ++i) {
                counted += touch.doTouchBattleField() ? 1 : 0;
            }
        }
        return counted;
    }

    BattleFieldTouch& touch = BattleFieldTouch::Instance();
    int coins = 0;

private:
    QMModel::Connection m_coinsShown;
};

} // namespace

TEST_F(TouchGold, AtMostFifteenTouchesASecondAreCountedHoweverFastThePlayerTaps)
{
    struct Case {
        float frame;
        int taps;
    };
    // The cases set the frame rate against the tapping rate. With frames of 0.25 s there are four
    // updates and 20 taps in the second, of which at least one a frame and at most 15 in all may
    // count.
    for (const Case c : {Case{1.0f / 60, 1}, Case{1.0f / 60, 10}, Case{0.001f, 3}, Case{0.25f, 5}}) {
        // The touch model is shared by the cases, so it is restarted and the gold cleared before
        // each.
        touch.Restart();
        CommonStatus::Instance().Gold.SetValue(0);
        const int counted = tapForOneSecond(c.frame, c.taps);
        SCOPED_TRACE(testing::Message() << c.frame << " s frames, " << c.taps << " taps each");
        EXPECT_LE(counted, 15);
        EXPECT_GE(counted, c.frame < 0.1f ? 14 : 4);
        // A touch pays 80 here, so 15 counted touches give 1200 gold.
        EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 80 * counted);
    }
    // The coins are not cleared between the cases, so this compares the totals of all four.
    EXPECT_EQ(CommonStatus::Instance().TotalGoldTouchCount.Value(), coins);
}

TEST_F(TouchGold, TheAutoTouchSharesTheIntervalAndStopsWhileTimeIsBlocked)
{
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::AUTO_TOUCH, 100);
    BuffStatus::Instance().Pulse(0.01f);
    // One second of frames with no taps: the payments heard come from the buff alone, about seven
    // of them. The range leaves room for where in the second the first one falls.
    for (int frame = 0; frame < 60; ++frame) {
        touch.Update(1.0f / 60, false);
    }
    EXPECT_GE(coins, 6);
    EXPECT_LE(coins, 8);
    const int beforeBlock = coins;
    // The same second again with time blocked must add no payment, though the buff was given a far
    // longer time.
    for (int frame = 0; frame < 60; ++frame) {
        touch.Update(1.0f / 60, true);
    }
    EXPECT_EQ(coins, beforeBlock);
}

TEST_F(TouchGold, AFractionOfACoinIsCarriedUntilAWholeOneIsPaid)
{
    // Whole coins a touch on every floor; a negative package bonus stands in for a lean one (80 - 79.5).
    packages.touchGoldBonus = -79.5f;
    int paid = 0;
    // A touch is worth half a coin, and 0.1 s between touches is longer than the 15th of a second
    // they must keep. The carried sum goes 0.5, 1, 0.5, 1, 0.5, so the second and fourth touches
    // pay a coin and return true, and a half is left.
    for (int i = 0; i < 5; ++i) {
        touch.Update(0.1f, false);
        paid += touch.doTouchBattleField() ? 1 : 0;
    }
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 2);
    EXPECT_FLOAT_EQ(touch.CarriedGold(), 0.5f);
}

namespace {

class DungeonItems : public DungeonFixture {
protected:
    // The gems of these tests are the MagicStone count of CommonStatus.
    void SetGems(std::int64_t gems) { CommonStatus::Instance().MagicStone.SetValue(gems); }
    std::int64_t Gems() const { return CommonStatus::Instance().MagicStone.Value(); }
    DungeonDecorationModel& items = DungeonDecorationModel::Instance();
};

} // namespace

TEST_F(DungeonItems, AnItemIsBoughtWithEnoughGemsOnly)
{
    std::vector<Items> placed;
    const QMModel::Connection heard = items.ItemPlaced.Connect([&placed](Items item) { placed.push_back(item); });
    const DungeonDecoItemData& turret = items.getData(static_cast<int>(Items::Turret2));
    // One gem short of the price, the purchase is refused and has to leave the gems, the item and
    // the listeners as they were. The exact price is enough.
    SetGems(turret.Price.Value() - 1);
    EXPECT_FALSE(items.canPurchaseItem(turret));
    EXPECT_FALSE(items.tryPurchaseItem(turret));
    EXPECT_FALSE(items.isPurchased(turret));
    EXPECT_EQ(Gems(), turret.Price.Value() - 1);

    SetGems(turret.Price.Value());
    EXPECT_TRUE(items.tryPurchaseItem(turret));
    EXPECT_TRUE(items.isPurchased(turret));
    EXPECT_EQ(Gems(), 0);
    // The listener was connected before both attempts, so a single entry also shows that the
    // refused one announced nothing.
    EXPECT_EQ(placed, std::vector<Items>{Items::Turret2});
    // After two attempts this counter holds one price, so the refused purchase added nothing to
    // it.
    EXPECT_EQ(CommonStatus::Instance().CMagicStone.Value(), turret.Price.Value());
}

TEST_F(DungeonItems, UpgradesCostTheTunersPricesUntilTheTopLevel)
{
    EXPECT_EQ(items.GetEffect(Items::Turret1), 100);
    EXPECT_EQ(items.GetUpgradePrice(Items::Turret1), 50);
    // At 49 gems the upgrade is refused and the level stays at 0. The 50th gem buys it and takes
    // the effect from 100 to 300.
    SetGems(49);
    EXPECT_FALSE(items.tryUpgradeItem(Items::Turret1));
    EXPECT_EQ(DungeonDecoStatus::Instance().Level(Items::Turret1), 0);
    SetGems(50);
    EXPECT_TRUE(items.tryUpgradeItem(Items::Turret1));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(items.GetEffect(Items::Turret1), 300);
    // The turrets share a tuner but not their levels.
    EXPECT_EQ(items.GetEffect(Items::Turret2), 100);

    struct Case {
        Items item;
        std::vector<std::int32_t> effects;
        std::int64_t price;
    };
    // The effects are those of levels 0, 1 and 2, and the price is the sum of the two upgrades
    // between them. For the gold bonus 500 + 900 leaves 98600 of the 100000 gems.
    for (const Case& c : {Case{Items::GoldBonus, {5, 4, 3}, 500 + 900}, Case{Items::Stun, {1, 2, 3}, 500 + 900},
             Case{Items::Rescue, {5, 4, 3}, 300 + 500}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        SetGems(100000);
        for (std::size_t level = 0; level < c.effects.size(); ++level) {
            EXPECT_EQ(items.GetEffect(c.item), c.effects[level]);
            // With three levels this is true, true and false. The third attempt is refused and
            // must cost nothing, or the gems left would not match.
            EXPECT_EQ(items.HasMoreLevel(c.item), level + 1 < c.effects.size());
            EXPECT_EQ(items.tryUpgradeItem(c.item), level + 1 < c.effects.size());
        }
        EXPECT_EQ(Gems(), 100000 - c.price);
    }
    // An item without an effect of this kind throws instead of giving a number that could be taken
    // for one.
    EXPECT_THROW(items.GetEffect(Items::SoulstoneCollector), std::invalid_argument);
}
