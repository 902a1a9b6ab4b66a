/*
 * Pins the game's balance tables, held in the CommonHeader singleton, to known numbers. Long
 * tables are sampled at their ends and where their step changes, and a second test compares
 * sibling tables entry by entry, so that one table's samples vouch for the others. Further tests
 * cover the selectors, pointer arrays, single values and the Shaking call. The last test sets
 * levels in the CommonStatus singleton, because the inventory methods take no level and read it
 * from there.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "platform/prefs/MemoryPreferences.h"

using Model::CaptainCostume;
using Model::CommonHeader;
using Model::HeroGrade;
using QMModel::SecValueIntLevelTuner;

namespace {

const CommonHeader& header()
{
    return CommonHeader::Instance();
}

// The value is a double so that integer and float tables share one check; a double holds every
// 32-bit integer and every float exactly.
struct Point {
    int index;
    double value;
};

// A long table: its length and its values at the ends and where its formula changes.
struct LongTable {
    std::string name;
    int length;
    // Hides whether a table is an array, a tuner's prices or its effects. It must throw
    // std::out_of_range for an index equal to length, as the length check depends on that.
    std::function<double(int)> at;
    std::vector<Point> points;
};

// The returned function keeps a reference, so the array must outlive it. That holds here because
// the arrays belong to the singleton. The call to at() supplies the exception past the end.
std::function<double(int)> entries(const CommonHeader::Int32Array& array)
{
    return [&array](int i) { return array.at(static_cast<std::size_t>(i)).Value(); };
}
std::function<double(int)> entries(const CommonHeader::FloatArray& array)
{
    return [&array](int i) { return array.at(static_cast<std::size_t>(i)).Value(); };
}
// prices[i] of a tuner.
std::function<double(int)> prices(const SecValueIntLevelTuner& tuner)
{
    // Price i is what the step from level i to i + 1 costs, so prices start at 0 and need no
    // shift, unlike effects.
    return [&tuner](int i) { return tuner.GetPrice(i); };
}
// effects[i] of a tuner, the effect at level i + 1.
std::function<double(int)> effects(const SecValueIntLevelTuner& tuner)
{
    // Level 0 is the initial effect and not part of the table, hence the shift. For a table of
    // 150, index 149 asks for level 150 and index 150 asks for level 151, which must throw.
    return [&tuner](int i) { return tuner.GetEffect(i + 1); };
}

} // namespace

TEST(CommonHeader, LongTablesHaveTheirLengthsAndValuesAtEndsAndBreaks)
{
    const CommonHeader& h = header();
    // Samples sit on both sides of a break, so that a formula switching one entry early or late is
    // caught. In HeroGemUpgradeBonusC, entries 0 to 9 go from 15 to 150, 15 a step; entry 10 is
    // 150 + 30 = 180, and by entry 19 nine more steps of 30 reach 450. The effects of
    // EquipmentGradeEffects[4] match 2.5 per level with the fraction dropped: level 1 gives 2,
    // level 2 gives 5, level 3 gives 7 and level 150 gives 375.
    const std::vector<LongTable> tables = {
        {"BuildScores", 44, entries(h.BuildScores), {{0, 200}, {9, 19000}, {18, 1000000}, {43, 4500000}}},
        {"HeroSkillRate", 31, entries(h.HeroSkillRate), {{0, 20}, {2, 100}, {19, 3}, {21, 5}, {22, 0}, {30, 100}}},
        {"CitizenRewardSteps", 10, entries(h.CitizenRewardSteps), {{0, 1000}, {9, 10000}}},
        {"HeroGemUpgradePriceA", 150, entries(h.HeroGemUpgradePriceA),
            {{0, 10}, {49, 500}, {50, 500}, {98, 500}, {99, 550}, {149, 550}}},
        {"HeroGemUpgradeBonusC", 150, entries(h.HeroGemUpgradeBonusC),
            {{0, 15}, {9, 150}, {10, 180}, {19, 450}, {20, 495}, {29, 900}, {30, 960}, {39, 1500}, {40, 1575},
                {49, 2250}, {50, 2350}, {149, 12250}}},
        {"EquipmentGradeEffects[0] prices", 150, prices(h.EquipmentGradeEffects[0]),
            {{0, 3}, {31, 96}, {32, 100}, {48, 100}, {49, 110}, {98, 110}, {99, 120}, {148, 120}, {149, 130}}},
        {"EquipmentGradeEffects[1] prices", 150, prices(h.EquipmentGradeEffects[1]),
            {{0, 4}, {29, 120}, {30, 120}, {48, 120}, {49, 130}, {99, 140}, {149, 150}}},
        {"EquipmentGradeEffects[2] prices", 150, prices(h.EquipmentGradeEffects[2]),
            {{0, 5}, {27, 140}, {28, 140}, {49, 150}, {99, 160}, {149, 170}}},
        {"EquipmentGradeEffects[3] prices", 150, prices(h.EquipmentGradeEffects[3]),
            {{0, 6}, {26, 162}, {27, 162}, {31, 162}, {32, 160}, {48, 160}, {49, 170}, {99, 180}, {149, 190}}},
        {"EquipmentGradeEffects[4] prices", 150, prices(h.EquipmentGradeEffects[4]),
            {{0, 7}, {25, 182}, {26, 182}, {31, 182}, {32, 180}, {49, 190}, {99, 200}, {149, 210}}},
        {"EquipmentGradeEffects[4] effects", 150, effects(h.EquipmentGradeEffects[4]),
            {{0, 2}, {1, 5}, {2, 7}, {3, 10}, {4, 12}, {149, 375}}},
        {"UniqueHeroBalances prices", 150, prices(h.UniqueHeroBalances[2]),
            {{0, 20}, {43, 880}, {44, 1000}, {149, 3100}}},
        {"UniqueHeroBalances effects", 150, effects(h.UniqueHeroBalances[0]),
            {{0, 20}, {1, 50}, {2, 75}, {29, 750}, {30, 800}, {59, 2250}, {60, 2350}, {149, 11250}}},
        {"SSClassHeroUpgradeCondition", 105, entries(h.SSClassHeroUpgradeCondition[7]),
            {{0, 12}, {34, 80}, {35, 81}, {104, 150}}},
        {"SSClassHeroATTBalances prices", 105, prices(h.SSClassHeroATTBalances[3]), {{0, 30}, {104, 3150}}},
        {"ShieldBearer ATT effects (A)", 105, effects(h.SSClassHeroATTBalances[0]), {{0, 100}, {104, 5300}}},
        {"ShieldBearer HP effects (B)", 105, effects(h.SSClassHeroHPBalances[0]), {{0, 200}, {104, 10600}}},
        {"BeastFighter ATT effects (C)", 105, effects(h.SSClassHeroATTBalances[5]), {{0, 150}, {104, 7950}}},
        {"HighElfMagician HP effects (A)", 105, effects(h.SSClassHeroHPBalances[6]), {{0, 100}, {104, 5300}}},
        {"CaptainCosPoor prices", 18, prices(h.CaptainCosPoor), {{0, 100}, {17, 1800}}},
        {"CaptainCosRainCoat effects", 20, effects(h.CaptainCosRainCoat), {{0, 31}, {19, 50}}},
        {"CaptainCosDefault prices", 15, prices(h.CaptainCosDefault), {{7, 450}, {8, 500}, {14, 500}}},
        {"CaptainCosDefault effects", 15, effects(h.CaptainCosDefault), {{9, 30}, {10, 32}, {14, 40}}},
        {"DungeonDecoCopy prices", 15, prices(h.DungeonDecoCopy), {{0, 30}, {9, 300}, {10, 350}, {14, 550}}},
        {"DungeonDecoCoating prices", 15, prices(h.DungeonDecoCoating), {{9, 200}, {10, 230}, {14, 350}}},
        {"DungeonDecoTurret effects", 10, effects(h.DungeonDecoTurret), {{0, 300}, {8, 1900}, {9, 2200}}},
    };
    for (const LongTable& table : tables) {
        SCOPED_TRACE(table.name);
        // The two checks together fix the length: the last index must work and the one after it
        // must throw.
        EXPECT_NO_THROW(table.at(table.length - 1));
        EXPECT_THROW(table.at(table.length), std::out_of_range);
        for (const Point& point : table.points) {
            // Exact comparison is fine because the expected values are whole numbers that float
            // and double represent without rounding.
            EXPECT_EQ(table.at(point.index), point.value) << "at " << point.index;
        }
    }
    // Only price A and bonus C appear in the table above. The lengths of all six are checked here
    // because the entry-by-entry comparison in the next test counts on 150 entries in each.
    for (const CommonHeader::Int32Array* array : {&h.HeroGemUpgradePriceA, &h.HeroGemUpgradePriceB,
             &h.HeroGemUpgradePriceC, &h.HeroGemUpgradeBonusA, &h.HeroGemUpgradeBonusB, &h.HeroGemUpgradeBonusC}) {
        EXPECT_EQ(array->size(), 150u);
    }
}

// Equality carries the samples of the previous test over to the sibling tables: those of price A
// to B and C, those of bonus C to A and B, and the effects of equipment grade 4 to the other
// grades. Changing one sibling alone breaks this test.
TEST(CommonHeader, SharedTablesAreEqualEntryForEntry)
{
    const CommonHeader& h = header();
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(h.HeroGemUpgradePriceB[i].Value(), h.HeroGemUpgradePriceA[i].Value());
        EXPECT_EQ(h.HeroGemUpgradePriceC[i].Value(), h.HeroGemUpgradePriceA[i].Value());
        EXPECT_EQ(h.HeroGemUpgradeBonusB[i].Value(), h.HeroGemUpgradeBonusA[i].Value());
        EXPECT_EQ(h.HeroGemUpgradeBonusC[i].Value(), h.HeroGemUpgradeBonusA[i].Value());
        for (int grade = 1; grade < 5; ++grade) {
            EXPECT_EQ(h.EquipmentGradeEffects[grade].GetEffect(i + 1), h.EquipmentGradeEffects[0].GetEffect(i + 1));
        }
    }
    // ASSERT stops the test on a wrong size, so the loop over eight SS types below does not index
    // past the end.
    ASSERT_EQ(h.EquipmentGradeEffects.size(), 5u);
    ASSERT_EQ(h.UniqueHeroBalances.size(), 3u);
    ASSERT_EQ(h.SSClassHeroATTBalances.size(), 8u);
    ASSERT_EQ(h.SSClassHeroHPBalances.size(), 8u);
    for (const auto& table : h.RuneUpgradeRate) {
        // Collecting the weights into a vector compares their number as well as their values. The
        // seven add up to 100.
        std::vector<float> weights;
        for (const auto& weight : table) {
            weights.push_back(weight.Value());
        }
        EXPECT_EQ(weights, (std::vector<float>{32, 8, 8, 6, 8, 8, 30}));
    }
    for (int type = 0; type < 8; ++type) {
        for (int i = 0; i < 105; ++i) {
            EXPECT_EQ(h.SSClassHeroHPBalances[type].GetPrice(i), 0) << "only the attack tuner prices an SS upgrade";
            EXPECT_EQ(h.SSClassHeroUpgradeCondition[type][i].Value(), h.SSClassHeroUpgradeCondition[0][i].Value());
        }
    }
}

// Level 0 returns the initial effect, which is stored apart from the per-level effects and may not
// fit their progression. The attack effects of SS index 5 go from 150 at level 1 to 7950 at level
// 105, an average of 75 a level, yet level 0 is 100 and not 75.
TEST(CommonHeader, TunersStartAtTheirInitialEffectAndEndAtTheirLastLevel)
{
    const CommonHeader& h = header();
    EXPECT_EQ(h.UniqueHeroBalances[1].GetEffect(0), 300);
    EXPECT_EQ(h.EquipmentGradeEffects[2].GetEffect(0), 0);
    EXPECT_EQ(h.EquipmentGradeEffects[2].GetEffect(150), 375);
    EXPECT_FALSE(h.EquipmentGradeEffects[2].HasMoreLevel(150));

    const SecValueIntLevelTuner& keys = h.TowerKeyInventoryLevel;
    EXPECT_EQ(keys.GetEffect(0), 10);
    EXPECT_EQ(keys.GetEffect(13), 200);
    // HasMoreLevel asks whether a step above the given level exists, so it is true at 12 and false
    // at 13, the last level.
    EXPECT_TRUE(keys.HasMoreLevel(12));
    EXPECT_FALSE(keys.HasMoreLevel(13));
    EXPECT_EQ(h.WorldRaidTicketInventoryLevel.GetEffect(0), 20);
    // Five doublings of the initial 20 give 640.
    EXPECT_EQ(h.WorldRaidTicketInventoryLevel.GetEffect(5), 640);

    const struct {
        int ssIndex;
        int attInitial;
        int hpInitial;
    } ssInitials[] = {{0, 50, 100}, {1, 100, 50}, {5, 100, 50}, {7, 100, 50}};
    // Index 0 starts with the higher health effect; the other indices sampled start with the
    // higher attack effect.
    for (const auto& ss : ssInitials) {
        EXPECT_EQ(h.SSClassHeroATTBalances[ss.ssIndex].GetEffect(0), ss.attInitial);
        EXPECT_EQ(h.SSClassHeroHPBalances[ss.ssIndex].GetEffect(0), ss.hpInitial);
    }
}

// Addresses are compared because the gem tables of grades A, B and C hold equal numbers, so
// comparing values could not reveal a selector that picks the wrong grade. An index without a
// table must throw std::invalid_argument rather than fall back to some other table.
TEST(CommonHeader, SelectorsPickTheirTablesAndRejectOtherIndices)
{
    const CommonHeader& h = header();
    EXPECT_EQ(&h.HeroGemUpgradePrice(HeroGrade::GradeC), &h.HeroGemUpgradePriceC);
    EXPECT_EQ(&h.HeroGemUpgradePrice(HeroGrade::GradeA), &h.HeroGemUpgradePriceA);
    EXPECT_EQ(&h.HeroGemUpgradeBonus(HeroGrade::GradeB), &h.HeroGemUpgradeBonusB);
    EXPECT_THROW(h.HeroGemUpgradePrice(HeroGrade::SSClass), std::invalid_argument);
    EXPECT_THROW(h.HeroGemUpgradeBonus(HeroGrade::NumberOfGrades), std::invalid_argument);

    using Items = Model::DungeonDecoStatus::Items;
    EXPECT_EQ(&h.GetDungeonDecoTuner(Items::DupGate), &h.DungeonDecoCopy);
    // The three turrets share one tuner, so a change to its prices or effects reaches all of them.
    EXPECT_EQ(&h.GetDungeonDecoTuner(Items::Turret1), &h.DungeonDecoTurret);
    EXPECT_EQ(&h.GetDungeonDecoTuner(Items::Turret2), &h.DungeonDecoTurret);
    EXPECT_EQ(&h.GetDungeonDecoTuner(Items::Turret3), &h.DungeonDecoTurret);
    EXPECT_EQ(&h.GetDungeonDecoTuner(Items::GrateRescue), &h.DungeonDecoGreateRescue);
    // SoulstoneCollector is a named item but has no tuner here, so it is rejected just like the
    // out-of-range -1.
    EXPECT_THROW(h.GetDungeonDecoTuner(Items::SoulstoneCollector), std::invalid_argument);
    EXPECT_THROW(h.GetDungeonDecoTuner(static_cast<Items>(-1)), std::invalid_argument);

    EXPECT_EQ(&h.GetCaptainCosTuner(CaptainCostume::Default), &h.CaptainCosDefault);
    EXPECT_EQ(&h.GetCaptainCosTuner(CaptainCostume::Raincoat), &h.CaptainCosRainCoat);
    EXPECT_THROW(h.GetCaptainCosTuner(CaptainCostume::NUMBER_OF_COSTUME), std::invalid_argument);
    EXPECT_THROW(h.GetCaptainCosTuner(static_cast<CaptainCostume>(-1)), std::invalid_argument);
}

// The arrays hold pointers to the named members, so both ways of access reach the same object. The
// index order matters to callers: speed is 0, gold 1, shield 3 and heal 4.
TEST(CommonHeader, TouchBonusArraysHoldTheSingleKindHoldersThemselves)
{
    const CommonHeader& h = header();
    EXPECT_EQ(h.HeroTouchBonusCondition[0], &h.HeroTouchBonus_Speed_Condition);
    EXPECT_EQ(h.HeroTouchBonusCondition[4], &h.HeroTouchBonus_Heal_Condition);
    EXPECT_EQ(h.HeroTouchBonusDice[1], &h.HeroTouchBonus_Gold_Dice);
    EXPECT_EQ(h.HeroTouchBonusDice[3], &h.HeroTouchBonus_Shield_Dice);
    EXPECT_FLOAT_EQ(h.HeroTouchBonusDice[2]->Rate(), 50.0f);
}

TEST(CommonHeader, CostumeNamesDiceRatesAndSteppersReadBackAsBuilt)
{
    const CommonHeader& h = header();
    EXPECT_EQ(h.SuperHeroCostumeNames[0], "CaptainCos0");
    EXPECT_EQ(h.SuperHeroCostumeNames[9], "CaptainCos9");
    // EXPECT_FLOAT_EQ allows a few units in the last place, which leaves room for rounding inside
    // Rate().
    EXPECT_FLOAT_EQ(h.HeroPieceNormalChestRateGradeA.Rate(), 0.6f);
    EXPECT_FLOAT_EQ(h.BossRewardTier2.Rate(), 47.0f);
    // Thousandths of gold: (80000 + 400 f) at floor f.
    EXPECT_EQ(h.GoldPerTouch.getValueForStep(0), 80000);
    // Floor 10 gives 80000 + 400 * 10 = 84000 thousandths, which is 84 gold.
    EXPECT_EQ(h.GoldPerTouch.getValueForStep(10), 84000);
    // Six billion is beyond a 32-bit integer, whose maximum is 2147483647, so this price needs a
    // 64-bit holder.
    EXPECT_EQ(h.SSClassStoreOpenPrice.Value(), 6000000000LL);
    EXPECT_EQ(h.SuperHeroCostumePriceTypes[0].Value(), -1);
    EXPECT_EQ(h.SuperHeroCostumeOpenPrices[9].Value(), 10000000);
}

// The reference is taken before the call and read after it, so the values must survive in the same
// object. The float comparisons are exact: even a change in the last bit fails.
TEST(CommonHeader, ShakingKeepsEveryValue)
{
    const CommonHeader& h = header();
    CommonHeader::Shaking();
    EXPECT_EQ(h.NoviceSpeedMin.Value(), 55.0f);
    EXPECT_EQ(h.DecorationItemResellingPriceRate.Value(), 0.33333f);
    EXPECT_EQ(h.HeroTouchBonus_Shield.Value(), 0.7f);
    EXPECT_EQ(h.SuperHeroRevivalTimeIncreaseStep.Value(), 1);
}

// The in-memory preferences are installed before CommonStatus is first touched in this test and
// removed at its end. The levels are set directly on the shared record, and CommonHeader must
// follow each change at once, without being told.
TEST(CommonHeader, InventoriesFollowTheLevelsOfThePrimaryRecord)
{
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    const auto& h = CommonHeader::Instance();
    auto& status = Model::CommonStatus::Instance();

    status.MaxTowerKeyLevel.SetValue(0);
    EXPECT_EQ(h.TowerKeyInventory(), 10);
    EXPECT_TRUE(h.CanUpgradeTowerKeyInventory());
    // The price belongs to the next step, here from level 0 to 1, so it is asked for only at
    // levels where an upgrade is still possible.
    EXPECT_EQ(h.TowerKeyInventoryPrice(), 100);
    status.MaxTowerKeyLevel.SetValue(13);
    EXPECT_EQ(h.TowerKeyInventory(), 200);
    EXPECT_FALSE(h.CanUpgradeTowerKeyInventory());

    // Level 4 is the last one that can be upgraded: it holds 20 * 16 = 320 tickets, and the final
    // step, priced at 600, doubles that to 640.
    status.WorldRaidTicketInventoryLevel.SetValue(4);
    EXPECT_EQ(h.WorldRaidTicketInventory(), 320);
    EXPECT_TRUE(h.CanUpgradeWorldRaidTicketInventory());
    EXPECT_EQ(h.WorldRaidTicketInventoryPrice(), 600);
    status.WorldRaidTicketInventoryLevel.SetValue(5);
    EXPECT_EQ(h.WorldRaidTicketInventory(), 640);
    EXPECT_FALSE(h.CanUpgradeWorldRaidTicketInventory());
    Platform::Preferences::SetInstance(nullptr);
}
