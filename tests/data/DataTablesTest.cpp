/*
 * Builds small binary tables in memory, hands them to the table readers through a package, and
 * checks which rows, derived values and exceptions come back. The helper functions write cells in
 * the order a reader consumes them, with the row count given to TableBytes up front, so count and
 * appended rows must agree. Each test puts its table under a path before making the reader on that
 * path's loader. Expected numbers follow from the formulas in the helpers, so changing a helper
 * means reworking the expectations that use it.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/AchievementDataFile.h"
#include "data/tables/BattleTowerDataFile.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "data/tables/CoinResearchDataFile.h"
#include "data/tables/DecorationDataFile.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/tables/MonsterDataFile.h"
#include "data/tables/MonsterTypeDataFile.h"
#include "data/tables/RoadDataFile.h"
#include "data/tables/RuneDataFile.h"
#include "data/tables/SuperHeroDataFile.h"
#include "data/text/TextManager.h"
#include "tests/data/FakePackage.h"
#include "tests/data/TextTestEnvironment.h"

using namespace Model;
using TestSupport::TableBytes;

namespace {

// GoogleTest creates a new fixture object for each test, so a table put under a path by one test
// is not seen by another.
class DataTables : public ::testing::Test {
protected:
    DataTests::FakePackage package;
};

// One row per speed, with the row number as its index. Price and score grow with the level so that
// a mixed-up row shows: level 3 costs 100 * 4 = 400 and scores 10 * 3 = 30.
TableBytes roadTable(const std::vector<std::int32_t>& speeds)
{
    TableBytes table(static_cast<std::int32_t>(speeds.size()));
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const auto level = static_cast<std::int32_t>(i);
        table.Int(level).String("Road " + std::to_string(level)).Int(100 * (level + 1)).Int(speeds[i]);
        table.String("road_" + std::to_string(level)).Int(10 * level);
    }
    return table;
}

// The caller chooses the index cells, which lets a test write a row whose index disagrees with its
// position. Both strings carry the index, so a check on either one identifies the row.
TableBytes decorationTable(const std::vector<std::int32_t>& indices)
{
    TableBytes table(static_cast<std::int32_t>(indices.size()));
    for (const std::int32_t index : indices) {
        table.Int(index).String("Deco" + std::to_string(index)).Int(0).Int(300).Int(70).Int(1).Int(2);
        table.String("deco_" + std::to_string(index));
    }
    return table;
}

// Rows of nine values per grade; the last rune kind ends after `goldProfitLevels` rows.
TableBytes runeTable(int rows, int goldProfitLevels)
{
    TableBytes table(rows);
    for (int level = 0; level < rows; ++level) {
        table.Int(level);
        for (int grade = 0; grade < 3; ++grade) {
            // A -1 in the seventh cell means the last rune kind has no such level. With
            // `goldProfitLevels` at 2, levels 0 and 1 get 5 and 10, and every later level gets -1.
            table.Ints({5 * (level + 1), 1, 2, 500, 5, 10}).Int(level < goldProfitLevels ? 5 * (level + 1) : -1);
            table.Int(2 + level).Int(1000 * (grade + 1));
        }
    }
    return table;
}

// Only the index and the first material vary. The material cells come in pairs of store class and
// amount, here (material, 10), (9, 5) and (13, 10), so a caller can spoil one class without
// shifting the cells behind it.
void addSSRow(TableBytes& table, std::int32_t index, std::int32_t material)
{
    table.Int(index).String("SSClassName" + std::to_string(index)).Ints({1200, 5000, 150, 20});
    table.String("SSClassDesc").Ints({1, 60, material, 10, 9, 5, 13, 10}).String("SSClassSkillDesc");
}

// `limits` must hold ten cells, because nothing here pads or checks it and a shorter list would
// shift the rows behind it. Unused cells are passed as -1.
void addInfoRow(
    TableBytes& table, std::int32_t index, std::int32_t heroNumbers, const std::vector<std::int32_t>& limits)
{
    table.Int(index).Int(50 * (index + 1)).Int(heroNumbers).Ints(limits);
}

std::array<std::int32_t, BattleTowerData::Cells> towerCells()
{
    return {7, 24, 24, 2, 5, 3, 1, 2, 1, 0, 1, 1, 0, 1, 0, 0, 2, 2000, 3, 1, 1, 3};
}

} // namespace

TEST_F(DataTables, RoadSlotsAreBuiltOnceInWhicheverOrderTheyAreAsked)
{
    package.Put("Data/Decoration_road", roadTable({0, 25000, 3000, 4500, 6000}));
    RoadDataFile roads(package.Loader());
    // The references are held while other slots are built, in the order 3 then 1. The address
    // checks below fail if building one slot moves or rebuilds another.
    const RoadData& third = roads.getData(3);
    EXPECT_EQ(third.Name, "Road 3");
    EXPECT_EQ(third.Price.Value(), 400);
    const RoadData& first = roads.getData(1);
    // The speed cell is a bonus in units of 1/100000 on top of 1, so 25000 gives 1 + 0.25 = 1.25
    // and the 0 in row 0 gives exactly 1.0.
    EXPECT_FLOAT_EQ(first.SpeedRate, 1.25f);
    EXPECT_EQ(first.DecorationScore.Value(), 10);
    EXPECT_EQ(&roads.getData(3), &third);
    EXPECT_EQ(&roads.getData(1), &first);
    EXPECT_FLOAT_EQ(roads.getData(0).SpeedRate, 1.0f);
    EXPECT_THROW(roads.getData(5), std::out_of_range);
}

TEST_F(DataTables, ARowIsKeptOnlyWhenItsIndexIsTheNextOne)
{
    package.Put("Data/Decoration_front", decorationTable({0, 1, 5, 3, 4}));
    DecorationFrontDataFile front(package.Loader());
    EXPECT_EQ(front.getData(1).SkinName, "deco_1");
    EXPECT_EQ(front.getData(1).Name(), "Deco1");
    // The third row carries index 5 where 2 is due, so it is not kept, and neither 3 nor 4 can
    // fill the gap. Asking for 2 therefore throws instead of returning a neighbouring row.
    EXPECT_THROW(front.getData(2), std::out_of_range);

    package.Put("Data/Decoration_sky", decorationTable({0, 1, 2}));
    DecorationSkyDataFile sky(package.Loader());
    DecorationDataRow& row = sky.getData(2);
    row.Shaking();
    EXPECT_EQ(row.Price.Value(), 300);
    EXPECT_EQ(row.Point.Value(), 70);
    EXPECT_EQ(row.Size, 2);
}

TEST_F(DataTables, RuneLevelsEndAtTheTableAndRuneKindsAtTheirLastLevel)
{
    package.Put("Data/Rune", runeTable(4, 2));
    RuneDataFile runes(package.Loader());
    // The level comes first, then the grade. Level 2 gives HP 5 * 3 = 15 and 2 + 2 = 4 needed
    // runes, and grade 1 gives 1000 * 2 = 2000 gold.
    const RuneData* row = runes.GetData(2, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Value(Rune::HP), 15);
    EXPECT_EQ(row->NeedRunes.Value(), 4);
    EXPECT_EQ(row->NeedGold.Value(), 2000);
    EXPECT_TRUE(row->ExistLevel(Rune::HP));
    EXPECT_FALSE(row->ExistLevel(Rune::GoldProfit));
    EXPECT_TRUE(runes.GetData(1, 2)->ExistLevel(Rune::GoldProfit));
    // The two arguments fail differently: a level past the table gives a null pointer, which
    // callers can use to detect the end, while a grade past the third throws.
    EXPECT_EQ(runes.GetData(4, 0), nullptr);
    EXPECT_THROW(row->Value(Rune::NumberOfRunes), std::invalid_argument);
    EXPECT_THROW(runes.GetData(0, 3), std::out_of_range);
}

TEST_F(DataTables, SSClassRowsAreAskedByClassAndNameStoreClassesAsMaterials)
{
    TableBytes table(8);
    for (int i = 0; i < 8; ++i) {
        addSSRow(table, i, i);
    }
    package.Put("Data/HeroSSClass", table);
    HeroSSClassDataFile ss(package.Loader());
    // Classes start at 23, which is row 0, so the eight rows serve 23 to 30. Class 22 lies below
    // the range and is an invalid argument, while 31 is a valid kind of request that runs past the
    // table.
    EXPECT_THROW(ss.GetData(22), std::invalid_argument);
    const HeroSSClassDataRow& last = ss.GetData(30);
    EXPECT_EQ(last.Name(), "SSClassName7");
    EXPECT_EQ(last.Materials[0], StoreType::BlackMagician);
    EXPECT_EQ(last.MaterialNeeds[2].Value(), 10);
    EXPECT_FLOAT_EQ(last.CriticalRate, 5000.0f);
    EXPECT_THROW(ss.GetData(31), std::out_of_range);

    TableBytes broken(1);
    // 22 is not accepted as a store class, so the row is refused when it is asked for, with a
    // runtime error that sets bad data apart from a bad argument.
    addSSRow(broken, 0, 22);
    package.Put("Data/HeroSSClass", broken);
    HeroSSClassDataFile brokenTable(package.Loader());
    EXPECT_THROW(brokenTable.GetData(23), std::runtime_error);
}

TEST_F(DataTables, PlayTimeConditionsShowMinutes)
{
    TableBytes table(2);
    // The first cells hold 3 and 5, yet the rows are asked for as 0 and 1 below, so lookup goes by
    // position and not by that cell.
    for (const std::int32_t kind : {3, 5}) {
        table.Int(kind).Int(kind).Int(0).Int(1).Int(20).String("Name").String("Desc").String("Condition");
        table.Int(7200).String("-");
    }
    package.Put("Data/Achievement", table);
    TextTest::TextEnvironment text;
    text.WriteTable("Scripts",
        TextTest::ScriptsTable({TextTest::Row(0, "Name", "Name {0}"), TextTest::Row(1, "Condition", "Condition {0}")}));
    TextManager::Instance().LoadScript(1);
    AchievementDataFile achievements(package.Loader());
    const auto playTime = achievements.getData(0);
    const auto floor = achievements.getData(1);
    // Only kind 3 turns its 7200 seconds into minutes, 7200 / 60 = 120. Kind 5 puts the same
    // number into the text unchanged.
    EXPECT_EQ(playTime->ConditionDesc(), "Condition 120");
    EXPECT_EQ(floor->ConditionDesc(), "Condition 7200");
    EXPECT_EQ(floor->Name(), "Name {0}");
    EXPECT_NE(playTime, floor);
    EXPECT_EQ(playTime->RewardValue.Value(), 20);
    EXPECT_EQ(playTime->GoogleID, "-");
    EXPECT_THROW(achievements.getData(2), std::out_of_range);
}

TEST_F(DataTables, TowerInfoKeepsTheClassCellsThatAreNotNegative)
{
    TableBytes table(4);
    // The -1 cells lie between the real ones on purpose: the reader must close the gaps and give
    // 2, 5, 7 in their original order.
    addInfoRow(table, 0, 3, {2, -1, 5, -1, 7, -1, -1, -1, -1, -1});
    addInfoRow(table, 1, 4, {2, -1, 5, 7, -1, -1, -1, -1, -1, -1});
    addInfoRow(table, 2, 2, {2, 3, 4, -1, -1, -1, -1, -1, -1, -1});
    addInfoRow(table, 3, 11, {2, 3, 4, -1, -1, -1, -1, -1, -1, -1});
    package.Put("Data/TowerInfo", table);
    BattleTowerInfoDataFile info(package.Loader());
    EXPECT_EQ(info.GetData(0).HeroLimit, (std::vector<std::int32_t>{2, 5, 7}));
    EXPECT_EQ(info.GetData(0).Floor.Value(), 50);
    EXPECT_EQ(info.GetData(1).HeroNumbers, 4);
    // Four heroes but only three non-negative cells: the list is filled up with 0 to match the
    // hero number.
    EXPECT_EQ(info.GetData(1).HeroLimit, (std::vector<std::int32_t>{2, 5, 7, 0}));
    // Three limits for two heroes do not fit, so the row is refused. Rows 0 and 1 were still
    // readable before it, so a bad row does not spoil those ahead of it.
    EXPECT_THROW(info.GetData(2), std::runtime_error);

    // Eleven heroes exceed the ten limit cells. A table of its own puts this row first, so the
    // error cannot come from the mismatched row 2 above.
    TableBytes huge(1);
    addInfoRow(huge, 0, 11, {2, 3, 4, -1, -1, -1, -1, -1, -1, -1});
    package.Put("Data/TowerInfo", huge);
    BattleTowerInfoDataFile hugeInfo(package.Loader());
    EXPECT_THROW(hugeInfo.GetData(0), std::runtime_error);
}

TEST_F(DataTables, TowerFloorsNameTheirBossRewardAndTeam)
{
    std::array<std::int32_t, BattleTowerData::Cells> cells = towerCells();
    // The template starts with 7, but the index cell must be 0 for the row to be the table's
    // first.
    cells[0] = 0;
    TableBytes table(1);
    table.Ints(std::vector<std::int32_t>(cells.begin(), cells.end()));
    package.Put("Data/Tower", table);
    BattleTowerDataFile tower(package.Loader());
    const BattleTowerData& floor = tower.GetData(0);
    EXPECT_EQ(floor.BossGrade(), "B");
    EXPECT_EQ(floor.RewardType(), BattleTowerRewardType::TouchGold);
    EXPECT_EQ(floor.RewardSprite(), "ui_cash_11");
    EXPECT_EQ(floor.TotalEnemiesCount(), 9);
    EXPECT_EQ(floor.EnhancedHeros(), 3);
    EXPECT_EQ(floor.EpicHeros(), 2);
    EXPECT_EQ(floor.UniqueHeros(), 1);
    EXPECT_EQ(floor.ATTLv, 24);
    EXPECT_THROW(tower.GetData(1), std::out_of_range);

    const struct {
        std::int32_t boss;
        std::int32_t reward;
        const char* grade;
        const char* sprite;
    } cases[]
        = {{1, 0, "C", "ui_main_4"}, {3, 5, "A", "ui_package_19"}, {0, 6, nullptr, nullptr}, {4, -1, nullptr, nullptr}};
    for (const auto& c : cases) {
        cells[16] = c.boss;
        cells[18] = c.reward;
        const BattleTowerData row(cells);
        if (c.grade) {
            EXPECT_EQ(row.BossGrade(), c.grade);
            EXPECT_EQ(row.RewardSprite(), c.sprite);
        } else {
            EXPECT_THROW(row.BossGrade(), std::invalid_argument) << c.boss;
            EXPECT_THROW(row.RewardType(), std::invalid_argument) << c.reward;
        }
    }
}

TEST_F(DataTables, MonsterStrengthKeepsTheLevelLastAskedFor)
{
    TableBytes table(3);
    table.Ints({0, 5, 100, 1, 6, 120, 2, 7, 140});
    package.Put("Data/Monster", table);
    MonsterDataFile monsters(package.Loader());
    EXPECT_EQ(monsters.getData(2).HP, 140);
    EXPECT_EQ(monsters.getData(2).Damage, 7);
    // This reference is read before another level is requested. Unlike the road slots, code must
    // not count on it keeping level 0 after a later `getData`.
    const MonsterData& first = monsters.getData(0);
    EXPECT_EQ(first.Level, 0);
    EXPECT_EQ(first.HP, 100);
    EXPECT_THROW(monsters.getData(3), std::out_of_range);
    // A request past the end must leave the reader usable, so a valid level is asked for after the
    // throw.
    EXPECT_EQ(monsters.getData(1).HP, 120);
}

TEST_F(DataTables, TheMonsterKindReaderHoldsTheKindLastMovedTo)
{
    TableBytes table(2);
    for (const std::int32_t index : {0, 1}) {
        const std::int32_t minimumLevel = index == 0 ? 1 : -1;
        table.Int(index).Ints({110, 300, 90}).String("MonsterName").String("slime").String("default");
        table.String("missile_hit").Ints({1, 3, 2, 0, 0, minimumLevel, 70});
    }
    package.Put("Data/MonsterType", table);
    MonsterTypeDataFile kinds(package.Loader());
    // Moving to row 1 and then back to 0 shows that rows can be visited in any order and that the
    // fields are overwritten on each move.
    kinds.gotoRow(1);
    EXPECT_EQ(kinds.MinimumLevel, -1);
    kinds.gotoRow(0);
    EXPECT_EQ(kinds.MinimumLevel, 1);
    EXPECT_EQ(kinds.AttackSpeedBonus, 300);
    EXPECT_EQ(kinds.PrefebMissile, "missile_hit");
    EXPECT_EQ(kinds.MonsterSize, 70);
    EXPECT_EQ(kinds.Name(), "MonsterName");
}

TEST_F(DataTables, TheCaptainRowGivesSteppersAndBattleValues)
{
    TableBytes table(2);
    for (int row = 0; row < 2; ++row) {
        table.Ints({row, 20, 5, 100, 50, 10000, 20, 5, 2, 100, 50, 30, 200, 40, 100, 50, 40, 1000, 10000, 250, 5, 2, 70,
            2, 5000, 2500, 1});
    }
    package.Put("Data/SuperHero", table);
    SuperHeroDataFile captain(package.Loader());
    const SuperHeroData& data = captain.getData();
    // A stepper gives its base plus the step size times the step: 20 + 5 * 10 = 70 here, and 100 +
    // 50 * 2 = 200 for the price.
    EXPECT_EQ(data.Damage.getValueForStep(10), 70);
    EXPECT_EQ(data.DamagePrice.getValueForStep(2), 200);
    EXPECT_EQ(data.ReviveTime1.getValueForStep(3), 10060);
    EXPECT_EQ(data.ReviveTime2.getValueForStep(3), 90);
    EXPECT_EQ(data.ReviveTime3.getValueForStep(3), 120);
    EXPECT_EQ(data.HP.getValueForStep(1), 240);
    EXPECT_EQ(data.Grade.getValueForStep(200), 400);
    EXPECT_EQ(data.GradePrice.getValueForStep(0), 5000);
    EXPECT_FLOAT_EQ(data.CriticalRate.Rate(), 10.0f);
    EXPECT_FLOAT_EQ(data.CriticalDamage.Value(), 2.5f);
    EXPECT_FLOAT_EQ(data.EvadeRate.Rate(), 5.0f);
    EXPECT_EQ(data.MovingSpeed.Value(), 70);
    captain.gotoRow(1);
    // Moving the reader to another row must not replace the captain's object, since `data` would
    // otherwise dangle.
    EXPECT_EQ(&captain.getData(), &data);

    package.Put("Data/SuperHero", TableBytes(0));
    SuperHeroDataFile empty(package.Loader());
    // Making a reader on a table without rows is allowed; the error comes only when the captain is
    // asked for.
    EXPECT_THROW(empty.getData(), std::runtime_error);
}

TEST_F(DataTables, EveryResearchItemHasItsOwnLevelsSharingEachLevelsRate)
{
    TableBytes table(3);
    for (int level = 0; level < 3; ++level) {
        table.Int(level).Int(100 - 10 * level);
        for (int item = 0; item < 15; ++item) {
            // The effect is item times level, so each pair can be told apart: item 14 at level 2
            // gives 28. Coin and gold depend on the level alone, and the rate is written once per
            // level ahead of the fifteen items.
            table.Int(item * level).Int(10 + level).Int(1000 * (level + 1));
        }
    }
    package.Put("Data/DungeonLab", table);
    CoinResearchDataFile lab(package.Loader());
    EXPECT_EQ(lab.GetData(14, 2).Effect.Value(), 28);
    EXPECT_FLOAT_EQ(lab.GetData(3, 1).Rate, 90.0f);
    EXPECT_EQ(lab.GetData(3, 1).Gold.Value(), 2000);
    const auto& list = lab.GetList(7);
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(2).Coin.Value(), 12);
    // The item comes first and the level second, and each is checked against its own limit:
    // fifteen items, and as many levels as the table has rows.
    EXPECT_THROW(lab.GetData(15, 0), std::out_of_range);
    EXPECT_THROW(lab.GetData(0, 3), std::out_of_range);
}
