// The design rules of the packaged balance tables (assets/tables/README.md), checked through the game's readers.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/tables/AchievementDataFile.h"
#include "data/tables/BattleTowerDataFile.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "data/tables/CoinResearchDataFile.h"
#include "data/tables/DecorationDataFile.h"
#include "data/tables/DungeonDecoItemDataFile.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/tables/MonsterDataFile.h"
#include "data/tables/MonsterTypeDataFile.h"
#include "data/tables/RoadDataFile.h"
#include "data/tables/RuneDataFile.h"
#include "data/tables/SuperHeroDataFile.h"
#include "data/tables/ValorkeepData.h"
#include "tests/support/EngineHarness.h"

using namespace Model;

namespace {

// Store types run from 0 to 21. The count also bounds the lands a town can fill and the classes a
// tower floor may list.
constexpr int StoreClasses = 22;
constexpr std::int64_t StartingGold = 1000;

// The packaged tables are read from the package folder the build fills, as the game reads them.
class BalanceTables : public ::testing::Test {
protected:
    // Held in the base class, the engine is up before a derived fixture or a test body opens a
    // table, and goes down after those tables are gone.
    TestSupport::EngineHarness engine;
};

class StoreBalance : public BalanceTables {
protected:
    // Each store class is given level 1 for all three of its levels, so no saved game affects the
    // rows. The callback reads `levels` through `this`, which is why `levels` is declared before
    // `data`: members are built in that order and destroyed in reverse.
    StoreBalance()
        : levels(1, 1)
        , data(std::make_unique<ValorkeepData>([this](StoreType) {
            return StoreLevelHolders{levels, levels, levels};
        }))
    {
    }

    // Grade 0 is the normal hero and 1 the epic one; level 1 is the enhanced form of either, so
    // row(1, 1, type) is both. Tests hold several of these references at once, so a later GetData
    // must not disturb a row handed out earlier.
    const ValorkeepDataRow& row(int grade, int level, int type) { return data->GetData(grade, level, type); }

    const QMModel::SecValueInt32 levels;
    std::unique_ptr<ValorkeepData> data;
};

} // namespace

TEST_F(StoreBalance, ANewTownStartsWithAFreeClassAndAnAffordableSecondOne)
{
    const ValorkeepDataRow& warrior = row(0, 0, 0);
    EXPECT_EQ(warrior.OpenType, 0);
    EXPECT_EQ(warrior.BuildPrice.Value(), 0);
    const ValorkeepDataRow& magician = row(0, 0, 1);
    EXPECT_EQ(magician.OpenType, 0);
    EXPECT_GT(magician.BuildPrice.Value(), StartingGold) << "the tutorial's first try fails";
    EXPECT_LE(magician.BuildPrice.Value(), 10 * StartingGold);
    EXPECT_LE(magician.BuildTime.Value(), 30) << "the tutorial taps it up";
    EXPECT_LE(warrior.CraftmanshipPieceInit, 5) << "the tutorial gives five pieces";
    // Starts at 1 because the Warrior, type 0, is the class required to cost nothing.
    for (int type = 1; type < StoreClasses; ++type) {
        EXPECT_GT(row(0, 0, type).BuildPrice.Value(), 0) << type << " is not free";
    }
}

TEST_F(StoreBalance, PricesGrowSmoothlyInClassOrder)
{
    // The last gold price is carried past classes that are sold for gems, so each gold class is
    // compared with the gold class before it, not with its direct neighbour. After a price of 2000
    // the next must lie between 2001 and 6000. The first paid class has nothing to be measured
    // against, as lastGold is still 0, and is held only to a price above 0.
    std::int64_t lastGold = 0;
    std::int64_t lastUpgrade = 0;
    for (int type = 0; type < StoreClasses; ++type) {
        SCOPED_TRACE(type);
        const ValorkeepDataRow& normal = row(0, 0, type);
        ASSERT_TRUE(normal.OpenType == 0 || normal.OpenType == 1);
        if (normal.OpenType == 0 && type > 0) {
            EXPECT_GT(normal.BuildPrice.Value(), lastGold);
            if (lastGold > 0) {
                EXPECT_LE(normal.BuildPrice.Value(), 3 * lastGold);
            }
            lastGold = normal.BuildPrice.Value();
        }
        // Epic prices form a chain of their own without a limit on the jump: each must exceed the
        // epic price of the class before and the normal price of its own class.
        const ValorkeepDataRow& epic = row(1, 0, type);
        EXPECT_EQ(epic.OpenType, 0) << "grade upgrades are paid in gold";
        EXPECT_GT(epic.BuildPrice.Value(), lastUpgrade);
        EXPECT_GT(epic.BuildPrice.Value(), normal.BuildPrice.Value());
        lastUpgrade = epic.BuildPrice.Value();
        EXPECT_EQ(row(0, 1, type).OpenType, 1) << "enhancing is paid in gems";
        EXPECT_GT(row(0, 1, type).BuildPrice.Value(), 0);
        // Here the direct neighbour counts, whether it is sold for gold or gems. Weapon and armor
        // prices must rise strictly, while the fame may stay level between two classes.
        if (type > 0) {
            const ValorkeepDataRow& previous = row(0, 0, type - 1);
            EXPECT_GT(normal.WeaponPriceInit, previous.WeaponPriceInit);
            EXPECT_GT(normal.ArmorPriceInit, previous.ArmorPriceInit);
            EXPECT_GE(normal.CraftmanshipFameInit, previous.CraftmanshipFameInit);
        }
    }
}

TEST_F(StoreBalance, EveryTablePricesAClassAlikeAndKeepsItsGrade)
{
    for (int type = 0; type < StoreClasses; ++type) {
        const ValorkeepDataRow& normal = row(0, 0, type);
        // The other three tables are each compared with the normal one, so all four agree with one
        // another, and a store keeps its item prices when its hero is upgraded. BuildPrice and
        // OpenType are left out because they have to differ between the tables.
        for (const auto& [grade, level] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(grade) + "/" + std::to_string(level));
            const ValorkeepDataRow& other = row(grade, level, type);
            EXPECT_EQ(other.iHeroGrade, normal.iHeroGrade);
            EXPECT_EQ(other.WeaponPriceInit, normal.WeaponPriceInit);
            EXPECT_EQ(other.WeaponPriceIncrease, normal.WeaponPriceIncrease);
            EXPECT_EQ(other.ArmorPriceInit, normal.ArmorPriceInit);
            EXPECT_EQ(other.ArmorPriceIncrease, normal.ArmorPriceIncrease);
            EXPECT_EQ(other.CraftmanshipPieceInit, normal.CraftmanshipPieceInit);
            EXPECT_EQ(other.CraftmanshipPieceIncrease, normal.CraftmanshipPieceIncrease);
            EXPECT_EQ(other.CraftmanshipFameInit, normal.CraftmanshipFameInit);
            EXPECT_EQ(other.CraftmanshipFameIncrease, normal.CraftmanshipFameIncrease);
            EXPECT_EQ(other.CraftmanshipStatIncrease, normal.CraftmanshipStatIncrease);
            EXPECT_EQ(other.BuildTime.Value(), normal.BuildTime.Value());
        }
    }
}

TEST_F(StoreBalance, EpicAndEnhancedHeroesAreStrongerThanNormalOnes)
{
    for (int type = 0; type < StoreClasses; ++type) {
        const ValorkeepDataRow& normal = row(0, 0, type);
        const ValorkeepDataRow& enhanced = row(0, 1, type);
        const ValorkeepDataRow& epic = row(1, 0, type);
        const ValorkeepDataRow& both = row(1, 1, type);
        // The four pairs lead from normal to both by either upgrade. Enhanced and epic are not
        // compared with each other, so the tables are free to make either the better one.
        const struct {
            const ValorkeepDataRow& weaker;
            const ValorkeepDataRow& stronger;
        } pairs[] = {{normal, enhanced}, {normal, epic}, {enhanced, both}, {epic, both}};
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::to_string(type) + ": " + pair.weaker.SkinName + " < " + pair.stronger.SkinName);
            EXPECT_GT(pair.stronger.WeaponStatInit, pair.weaker.WeaponStatInit);
            EXPECT_GE(pair.stronger.WeaponStatIncrese, pair.weaker.WeaponStatIncrese);
            EXPECT_GT(pair.stronger.ArmorStatInit, pair.weaker.ArmorStatInit);
            EXPECT_GE(pair.stronger.ArmorStatIncrease, pair.weaker.ArmorStatIncrease);
            // The comparison turns round for this column: a stronger hero's number may be equal or
            // smaller, never larger.
            EXPECT_LE(pair.stronger.AttackSpeed, pair.weaker.AttackSpeed);
            EXPECT_GE(pair.stronger.CriticalRate.Rate(), pair.weaker.CriticalRate.Rate());
            EXPECT_GE(pair.stronger.CriticalDamage, pair.weaker.CriticalDamage);
            EXPECT_GE(pair.stronger.EvadeRate.Rate(), pair.weaker.EvadeRate.Rate());
        }
    }
}

TEST_F(StoreBalance, TimingsArePositiveWithTheirMinimumBelowTheirMaximum)
{
    for (int grade = 0; grade < 2; ++grade) {
        for (int level = 0; level < 2; ++level) {
            for (int type = 0; type < StoreClasses; ++type) {
                const ValorkeepDataRow& r = row(grade, level, type);
                SCOPED_TRACE(std::to_string(type) + " " + r.SkinName);
                // The row's own type must match its position, or a lookup by type would return
                // another class's data.
                EXPECT_EQ(static_cast<int>(r.StoreType), type);
                EXPECT_GT(r.AttackSpeed, 0);
                EXPECT_GT(r.NoviceGenMin, 0);
                // Strictly less, so a fixed interval with equal ends fails as well.
                EXPECT_LT(r.NoviceGenMin, r.NoviceGenMax);
                EXPECT_GT(r.BuildTime.Value(), 0);
                EXPECT_GT(r.HeroMovingSpeed, 0);
                EXPECT_GE(r.AttackDistance, 1);
                EXPECT_TRUE(r.Floors == 1 || r.Floors == 2);
                EXPECT_GT(r.WeaponSellPricePerLevel, 0);
                EXPECT_GT(r.CraftmanshipSellPricePerLevel, 0);
                EXPECT_FALSE(r.StoreName().empty());
            }
        }
    }
}

TEST_F(BalanceTables, MonstersGrowLevelByLevelAndEveryFloorHasAKindAndABoss)
{
    MonsterDataFile monsters;
    const std::int32_t levels = monsters.Length();
    ASSERT_GT(levels, 0);
    // Starting from 0 and taking the maximum with 1 makes level 0 need at least 1 HP and 1 damage;
    // from there a value may repeat but not drop. HP of 50, 50, 60 passes, and 50, 60, 55 stops at
    // the third row.
    std::int32_t lastHP = 0;
    std::int32_t lastDamage = 0;
    for (std::int32_t level = 0; level < levels; ++level) {
        const MonsterData& row = monsters.getData(level);
        // Rows are fetched by position, so the level column has to count up from 0 without a gap.
        ASSERT_EQ(row.Level, level);
        ASSERT_GE(row.HP, std::max(lastHP, 1)) << level;
        ASSERT_GE(row.Damage, std::max(lastDamage, 1)) << level;
        lastHP = row.HP;
        lastDamage = row.Damage;
    }

    MonsterTypeDataFile kinds;
    int firstFloorKinds = 0;
    int bosses = 0;
    for (std::int32_t kind = 0; kind < kinds.Length(); ++kind) {
        // This reader is a cursor: gotoRow puts the row into the reader's own fields, so they
        // describe this kind only until the next call.
        kinds.gotoRow(kind);
        SCOPED_TRACE(kind);
        EXPECT_GT(kinds.DamageBonus, 0);
        EXPECT_GT(kinds.HPBonus, 0);
        EXPECT_GT(kinds.AttackSpeedBonus, 0);
        EXPECT_GT(kinds.MonsterSize, 0);
        EXPECT_FALSE(kinds.PrefebName.empty());
        EXPECT_TRUE(kinds.MinimumLevel == -1 || kinds.MinimumLevel >= 0);
        // Both counters add a comparison as 0 or 1. A minimum level of 0 or 1 counts for the first
        // floor; the lower bound keeps out bosses, whose -1 would otherwise pass the upper one.
        firstFloorKinds += kinds.MinimumLevel >= 0 && kinds.MinimumLevel <= 1;
        bosses += kinds.MinimumLevel == -1;
    }
    EXPECT_GE(firstFloorKinds, 1);
    EXPECT_GE(bosses, 1);
}

// Adds up the best decoration score a land can hold and compares it, for each number of lands,
// with the build scores asked for up to then. The same pass over the tables checks the single
// items and collects the first item of each plane for the tutorial's rule.
TEST_F(BalanceTables, DecorationsCanAlwaysCatchUpWithTheBuildScore)
{
    const CommonHeader& header = CommonHeader::Instance();
    DecorationFrontDataFile front;
    DecorationBackDataFile back;
    DecorationSkyDataFile sky;
    // The planes differ in how many slots they give a land, which is also the largest item size
    // they can take: an item of size 3 fits only in front.
    const struct {
        DecorationDataFile& table;
        int slotsPerLand;
    } planes[] = {{front, 3}, {back, 2}, {sky, 1}};
    std::int64_t firstItems = 0;
    std::int64_t bestPerLand = 0;
    for (const auto& plane : planes) {
        ASSERT_GT(plane.table.Length(), 0);
        std::int64_t lastGoldPrice = 0;
        std::int64_t bestPerSlot = 0;
        for (std::int32_t i = 0; i < plane.table.Length(); ++i) {
            const DecorationDataRow& item = plane.table.getData(i);
            SCOPED_TRACE(item.SkinName);
            EXPECT_GT(item.Price.Value(), 0);
            EXPECT_GT(item.Point.Value(), 0);
            EXPECT_GE(item.Size, 1);
            EXPECT_LE(item.Size, plane.slotsPerLand);
            // Only gold items take part in the price order; items of another sell type may stand
            // between them at any price without resetting it.
            if (item.SellType.Value() == 0) {
                EXPECT_GE(item.Price.Value(), lastGoldPrice) << "gold items are listed by price";
                lastGoldPrice = item.Price.Value();
            }
            // The division drops the remainder, so an item of size 3 with 100 points counts as 33
            // a slot, and three such slots as 99.
            bestPerSlot = std::max<std::int64_t>(bestPerSlot, item.Point.Value() / item.Size);
        }
        const DecorationDataRow& first = plane.table.getData(0);
        EXPECT_EQ(first.SellType.Value(), 0) << "the tutorial pays the first item in gold";
        firstItems += first.Point.Value();
        bestPerLand += bestPerSlot * plane.slotsPerLand;
    }
    EXPECT_GE(firstItems, header.BuildScores[0].Value()) << "the tutorial's three items open the second store";

    RoadDataFile roads;
    std::int64_t buildScore = 0;
    // The last road row is the top level, and a land is counted with four times its score.
    const std::int64_t bestRoadPerLand = 4 * roads.getData(roads.Length() - 1).DecorationScore.Value();
    // Both sides are totals: for two lands, twice the score per land must reach BuildScores[0] +
    // BuildScores[1]. A steep step can therefore be carried by what earlier lands had to spare.
    // The loop reads entries 0 to 21, so the header needs a build score for each store class.
    for (int lands = 1; lands <= StoreClasses; ++lands) {
        buildScore += header.BuildScores[static_cast<std::size_t>(lands - 1)].Value();
        EXPECT_GE((bestPerLand + bestRoadPerLand) * lands, buildScore) << lands << " lands";
    }
}

TEST_F(BalanceTables, RoadsStartWithoutScoreAndEveryLevelBelowTheTopHasAPrice)
{
    RoadDataFile roads;
    const std::int32_t levels = roads.Length();
    ASSERT_GT(levels, 1);
    EXPECT_EQ(roads.getData(0).DecorationScore.Value(), 0) << "a new town's roads do not open the second store";
    // A row's price is checked as that of the level below, so with three levels rows 0 and 1 need
    // one and the top row's price is not looked at. Speed is checked on both sides: the lower row
    // is at least 1 and the upper no slower, which covers the top row too.
    for (std::int32_t level = 1; level < levels; ++level) {
        const RoadData& below = roads.getData(level - 1);
        const RoadData& road = roads.getData(level);
        SCOPED_TRACE(level);
        EXPECT_GT(below.Price.Value(), 0);
        EXPECT_GT(road.DecorationScore.Value(), below.DecorationScore.Value());
        EXPECT_GE(road.SpeedRate, below.SpeedRate);
        EXPECT_GE(below.SpeedRate, 1.0f);
        // The price two rows down exists only from level 2 on; at level 1 the index would be -1.
        if (level > 1) {
            EXPECT_GT(below.Price.Value(), roads.getData(level - 2).Price.Value());
        }
    }
}

TEST_F(BalanceTables, DungeonItemsAreTheElevenItemsAndTheBoughtOnesHaveGemPrices)
{
    DungeonDecoItemDataFile items;
    ASSERT_EQ(items.Length(), 11);
    for (std::int32_t item = 0; item < 11; ++item) {
        const DungeonDecoItemData& row = items.getData(item);
        EXPECT_EQ(row.Index, item);
        EXPECT_FALSE(row.Skin.empty());
        // Items 0 to 9 are the bought ones. Item 10 still needs its index and skin, but its price
        // is not checked.
        if (item < 10) {
            EXPECT_GT(row.Price.Value(), 0) << item;
        }
    }
}

TEST_F(BalanceTables, RunePricesCoverEveryReachableTotalLevelAndValuesOnlyRise)
{
    RuneDataFile runes;
    const std::int32_t rows = runes.Length();
    for (std::int32_t grade = 0; grade < 3; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        std::int32_t caps = 0;
        for (int kind = 0; kind < 7; ++kind) {
            const auto rune = static_cast<Rune>(kind);
            // Starting at 0 means the first value must be at least 1. The cap becomes the number
            // of rows before the first negative value, which marks a missing level: 5, 9, -1, -1
            // gives a cap of 2.
            std::int32_t last = 0;
            std::int32_t cap = 0;
            for (std::int32_t level = 0; level < rows; ++level) {
                const std::int32_t value = runes.GetData(level, grade)->Value(rune);
                if (value < 0) {
                    break;
                }
                EXPECT_GT(value, last) << kind << " at " << level;
                last = value;
                cap = level + 1;
            }
            // A value that comes back after the gap fails here; without this loop it would go
            // unnoticed, since the count above stops at the first negative value.
            for (std::int32_t level = cap; level < rows; ++level) {
                EXPECT_FALSE(runes.GetData(level, grade)->ExistLevel(rune)) << kind << " ends for good";
            }
            EXPECT_GE(cap, 1) << kind;
            caps += cap;
        }
        // Seven runes with 2 levels each would need 14 rows: totals 0 to 13 each pay for a next
        // level, and at 14 nothing is left to buy. As all grades share the table's length, their
        // caps must add up to the same sum.
        EXPECT_EQ(rows, caps) << "one price row per total level below the top";
        // From here on the row index means the total level, not the level of one rune, so prices
        // are compared along the whole table.
        for (std::int32_t level = 0; level < rows; ++level) {
            const RuneData& row = *runes.GetData(level, grade);
            EXPECT_GT(row.NeedRunes.Value(), 0);
            EXPECT_GT(row.NeedGold.Value(), 0);
            if (level > 0) {
                EXPECT_GE(row.NeedGold.Value(), runes.GetData(level - 1, grade)->NeedGold.Value());
                EXPECT_GE(row.NeedRunes.Value(), runes.GetData(level - 1, grade)->NeedRunes.Value());
            }
            // Because a missing level is negative, this also keeps a higher grade's HP rune from
            // ending before the lower grade's does.
            if (grade > 0) {
                EXPECT_GE(row.Value(Rune::HP), runes.GetData(level, grade - 1)->Value(Rune::HP));
            }
        }
    }
}

TEST_F(BalanceTables, TheCaptainStartsAliveWithPricedUpgrades)
{
    SuperHeroDataFile captain;
    const SuperHeroData& data = captain.getData();
    // The pointers refer to members of `data`, so the loop runs while `captain` is still open.
    // Only steps 0 and 100 are compared; what the curve does between them is not checked.
    for (const QMModel::SecValueStepper* stepper : {&data.Damage, &data.DamagePrice, &data.Defence, &data.DefencePrice,
             &data.HP, &data.HPPrice, &data.GradePrice}) {
        EXPECT_GT(stepper->getValueForStep(0), 0);
        EXPECT_GT(stepper->getValueForStep(100), stepper->getValueForStep(0));
    }
    EXPECT_GT(data.ReviveTime1.getValueForStep(0), 0);
    // The second and third revive terms may be 0; the first alone has to give a positive time.
    EXPECT_GE(data.ReviveTime2.getValueForStep(0), 0);
    EXPECT_GE(data.ReviveTime3.getValueForStep(0), 0);
    // Read at step 1, unlike the others, so a grade value of 0 at step 0 is allowed.
    EXPECT_GT(data.Grade.getValueForStep(1), 0);
    EXPECT_GT(data.AttackSpeed.Value(), 0);
    EXPECT_GT(data.MovingSpeed.Value(), 0);
    EXPECT_GE(data.CriticalDamage.Value(), 1.0f);
}

TEST_F(BalanceTables, EverySSClassIsMadeOfThreeDifferentStoreClasses)
{
    HeroSSClassDataFile ss;
    ASSERT_EQ(ss.Length(), 8);
    // GetData takes the class type here, not a row number: the eight rows answer to types 23 to
    // 30, above the store classes' 0 to 21.
    for (int type = 23; type <= 30; ++type) {
        const HeroSSClassDataRow& row = ss.GetData(type);
        SCOPED_TRACE(type);
        // The set drops repeats, so a class named twice among the materials leaves fewer than
        // three.
        EXPECT_EQ(std::set<StoreType>(row.Materials.begin(), row.Materials.end()).size(), 3u);
        for (const auto& need : row.MaterialNeeds) {
            EXPECT_GT(need.Value(), 0);
        }
        EXPECT_GT(row.AttackSpeed, 0);
        EXPECT_GT(row.MoveSpeed, 0);
        EXPECT_GE(row.AttackDistance, 1);
    }
}

TEST_F(BalanceTables, ResearchStartsAtNothingAndEveryStepHasAChanceAndAPrice)
{
    CoinResearchDataFile lab;
    const std::int32_t levels = lab.Length();
    ASSERT_GT(levels, 1);
    for (std::int32_t item = 0; item < CoinResearchDataFile::NumberOfItems; ++item) {
        SCOPED_TRACE(item);
        const auto& list = lab.GetList(item);
        // Each item's list must be as long as the table, so no item runs out of levels before the
        // others.
        ASSERT_EQ(list.Size(), static_cast<std::size_t>(levels));
        EXPECT_EQ(list.At(0).Effect.Value(), 0);
        // A row describes the step from its level to the next, so the top row needs no chance or
        // price. Its effect is still compared, as level + 1 of the last round.
        for (std::size_t level = 0; level + 1 < list.Size(); ++level) {
            const CoinResearchDataRow& row = list.At(level);
            // The rate is a percentage: 100 is a sure success, and 0 would make a step that can
            // never be passed.
            EXPECT_GT(row.Rate, 0.0f);
            EXPECT_LE(row.Rate, 100.0f);
            EXPECT_GT(row.Coin.Value(), 0);
            EXPECT_GT(row.Gold.Value(), 0);
            EXPECT_GT(list.At(level + 1).Effect.Value(), row.Effect.Value());
        }
    }
}

TEST_F(BalanceTables, AchievementsAreNineLaddersOfRisingGoals)
{
    AchievementDataFile achievements;
    // Neighbouring rows with the same index are gathered into one ladder. Indexes 0, 0, 1 give two
    // ladders, but 0, 1, 0 give three, so rows of one kind that are split up break the count or
    // the index check below. A new ladder gets its first row at once, which keeps front() valid in
    // the next round.
    std::vector<std::vector<std::shared_ptr<const Achievement>>> kinds;
    for (std::int32_t i = 0; i < achievements.Length(); ++i) {
        auto row = achievements.getData(i);
        if (kinds.empty() || kinds.back().front()->Index != row->Index) {
            kinds.emplace_back();
        }
        kinds.back().push_back(std::move(row));
    }
    ASSERT_EQ(kinds.size(), 9u);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        std::int32_t lastGoal = 0;
        for (std::size_t level = 0; level < kinds[kind].size(); ++level) {
            const Achievement& row = *kinds[kind][level];
            // Index and order must both equal the position, so the ladders are listed from 0 and
            // each begins at order 0.
            EXPECT_EQ(row.Index, static_cast<std::int32_t>(kind));
            EXPECT_EQ(row.Order, static_cast<std::int32_t>(level));
            EXPECT_GT(row.ConditionValue.Value(), lastGoal);
            lastGoal = row.ConditionValue.Value();
            EXPECT_TRUE(row.RewardType.Value() == 0 || row.RewardType.Value() == 1);
            EXPECT_GT(row.RewardValue.Value(), 0);
            EXPECT_FALSE(row.GoogleID.empty());
            if (kind == 3) {
                EXPECT_EQ(row.ConditionValue.Value() % 60, 0) << "play time shows whole minutes";
            }
        }
    }
}

TEST_F(BalanceTables, EveryTowerFloorFieldsATeamTheModelCanBuild)
{
    ValorkeepDataFile normal(0, 0, [](StoreType) -> StoreLevelHolders {
        // Static, so the level is still there after the callback returns, whatever the holders
        // keep of it.
        static const QMModel::SecValueInt32 level(1, 1);
        return {level, level, level};
    });
    // Counts the store classes of each hero grade, which must be 0, 1 or 2 to serve as an index.
    // These counts are the most enemies of a grade a floor may field, enough for each to be of a
    // different class.
    std::array<std::int32_t, 3> classesOfGrade{};
    for (int type = 0; type < StoreClasses; ++type) {
        ++classesOfGrade[static_cast<std::size_t>(normal.GetData(type).iHeroGrade)];
    }

    BattleTowerDataFile tower;
    ASSERT_EQ(tower.Length(), 1800) << "the tower's last floor is floor 1800";
    std::int32_t lastLevel = 0;
    for (std::int32_t floor = 0; floor < tower.Length(); ++floor) {
        const BattleTowerData& row = tower.GetData(floor);
        SCOPED_TRACE(floor);
        ASSERT_EQ(row.Floor, floor);
        // Listed C, B, A so that the position equals the hero grade used in classesOfGrade; the
        // tiers below keep the same order.
        const std::array<std::int32_t, 3> enemies
            = {row.EnemyCCounts.Value(), row.EnemyBCounts.Value(), row.EnemyACounts.Value()};
        const std::array<std::array<std::int32_t, 3>, 3> tiers = {{
            {row.HeroCEnhance.Value(), row.HeroBEnhance.Value(), row.HeroAEnhance.Value()},
            {row.HeroCEpic.Value(), row.HeroBEpic.Value(), row.HeroAEpic.Value()},
            {row.HeroCUnique.Value(), row.HeroBUnique.Value(), row.HeroAUnique.Value()},
        }};
        for (std::size_t grade = 0; grade < 3; ++grade) {
            ASSERT_GE(enemies[grade], 0);
            ASSERT_LE(enemies[grade], classesOfGrade[grade]);
            // Each tier is held against the number of enemies on its own, not as a sum: with 3
            // enemies of a grade, 3 enhanced and 3 epic pass, while 4 enhanced fail.
            for (const auto& tier : tiers) {
                ASSERT_GE(tier[grade], 0);
                ASSERT_LE(tier[grade], enemies[grade]);
            }
        }
        ASSERT_NO_THROW(row.BossGrade());
        // BossHero counts from 1, so 1 picks the C enemies at index 0 and 3 the A enemies at index
        // 2.
        ASSERT_GE(enemies[static_cast<std::size_t>(row.BossHero.Value() - 1)], 1) << "the boss has a grade present";
        ASSERT_NO_THROW(row.RewardType());
        ASSERT_GT(row.Reward.Value(), 0);
        ASSERT_GT(row.BaseReward.Value(), 0);
        ASSERT_GE(row.RuneRewardMin.Value(), 1);
        ASSERT_LE(row.RuneRewardMin.Value(), row.RuneRewardMax.Value());
        // The level may stay the same from one floor to the next but not fall, and the first floor
        // needs at least 1.
        ASSERT_GE(row.ATTLv, std::max(lastLevel, 1));
        ASSERT_GE(row.CraftLv, 1);
        ASSERT_LE(row.CraftLv, 300);
        lastLevel = row.ATTLv;
    }

    BattleTowerInfoDataFile info;
    std::int32_t lastFloor = 0;
    for (std::int32_t i = 0; i < info.Length(); ++i) {
        const BattleTowerInfo& row = info.GetData(i);
        SCOPED_TRACE(i);
        // Floors count from 1 in this table, up to 1800, whereas the rows of the tower table count
        // from 0 to 1799. They must rise strictly, so no floor is described twice.
        EXPECT_GT(row.Floor.Value(), lastFloor);
        EXPECT_LE(row.Floor.Value(), tower.Length());
        lastFloor = row.Floor.Value();
        ASSERT_GE(row.HeroNumbers, 1);
        // A class listed twice would make the set smaller than the list. The set is sorted, so
        // checking its first and last entry bounds all the classes between them.
        const std::set<std::int32_t> limits(row.HeroLimit.begin(), row.HeroLimit.end());
        EXPECT_EQ(limits.size(), row.HeroLimit.size()) << "every listed class once, none left out";
        EXPECT_GE(*limits.begin(), 0);
        EXPECT_LT(*limits.rbegin(), StoreClasses);
    }
}
