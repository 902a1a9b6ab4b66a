/*
 * Checks how store rows are read from packaged tables, chosen by grade and level, and tied to
 * upgrade levels kept elsewhere. Each test starts with four tables of 22 rows and may put another
 * table at a path before it builds a reader. A single table reads its rows on demand and keeps
 * them, while the object over the four tables checks their row counts as it is built. The levels
 * belong to the fixture and are looked up by class, so rows see later changes to them.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "data/tables/ValorkeepData.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/data/FakePackage.h"

using Model::StoreLevelHolders;
using Model::StoreType;
using Model::ValorkeepData;
using Model::ValorkeepDataFile;
using Model::ValorkeepDataRow;
using QMModel::SecValueInt32;
using TestSupport::TableBytes;

namespace {

struct StoreRow {
    std::int32_t type;
    std::string grade = "C";
    std::int32_t genMin = 8000;
    std::int32_t genMax = 12000;
};

// Writes the cells of one row in the order the reader pulls them, so a cell added, dropped or
// moved here shifts all that follow. Values that depend on the type, such as the price of 5000 *
// type, tell the rows apart.
void addStoreRow(TableBytes& table, const StoreRow& row, const std::string& skin)
{
    table.Int(row.type).Int(0).Long(5000LL * row.type).Int(row.type);
    table.String("StoreName" + std::to_string(row.type)).String("Prefab").String(skin).String("Sword");
    table.Ints({10 + row.type, 2, 500, 250, 50});
    table.String("Mail").Ints({100, 20, 400, 200, 40});
    table.Ints({0, 2, 5, 1, 1000, 500, 1});
    table.Ints({1000, 5000, 150, 7}).String("StoreDesc").Int(1);
    table.Ints({row.genMin, row.genMax, 60, 30}).String(row.grade).Int(1).String("StoreAttr").String("hero");
}

// The row count goes in before the rows. Only class 5 can take another grade letter, so its
// neighbours stay readable.
TableBytes storeTable(const std::string& skin, int rows = 22, const std::string& gradeOfClass5 = "C")
{
    TableBytes table(rows);
    for (int type = 0; type < rows; ++type) {
        addStoreRow(table, {type, type == 5 ? gradeOfClass5 : "C"}, skin);
    }
    return table;
}

// The level holders of every class's store record, as the store records would lend them.
class StoreLevels {
public:
    StoreLevels()
    {
        for (int i = 0; i < 22; ++i) {
            // Each value is its own heap object, so references handed out stay valid even when the
            // vectors grow.
            m_weapon.push_back(std::make_unique<SecValueInt32>(1));
            m_armor.push_back(std::make_unique<SecValueInt32>(1));
            m_craft.push_back(std::make_unique<SecValueInt32>(1));
        }
    }
    Model::StoreLevelLookup Lookup()
    {
        // The lambda holds this and its result refers to the values, so this object must outlive
        // the lookup and the rows that use it. An unknown class throws from at().
        return [this](StoreType type) {
            const auto i = static_cast<std::size_t>(type);
            return StoreLevelHolders{*m_weapon.at(i), *m_armor.at(i), *m_craft.at(i)};
        };
    }
    SecValueInt32& Weapon(int type) { return *m_weapon.at(static_cast<std::size_t>(type)); }
    SecValueInt32& Craft(int type) { return *m_craft.at(static_cast<std::size_t>(type)); }

private:
    std::vector<std::unique_ptr<SecValueInt32>> m_weapon, m_armor, m_craft;
};

class StoreTables : public ::testing::Test {
protected:
    // The skin name tells which table a row came from, as the other cells are the same in all
    // four.
    StoreTables()
    {
        package.Put("Data/Valorkeep", storeTable("normal"));
        package.Put("Data/Valorkeep2", storeTable("enhanced"));
        package.Put("Data/ValorkeepPlus", storeTable("epic"));
        package.Put("Data/Valorkeep2Plus", storeTable("epic_enhanced"));
    }

    DataTests::FakePackage package;
    StoreLevels levels;
};

} // namespace

TEST_F(StoreTables, PathsPutTheLevelBeforePlus)
{
    // The arguments are grade, then level, but the name has them the other way round: 1 and 1 give
    // the 2 first and then Plus.
    EXPECT_EQ(ValorkeepDataFile::Path(0, 0), "Data/Valorkeep");
    EXPECT_EQ(ValorkeepDataFile::Path(0, 1), "Data/Valorkeep2");
    EXPECT_EQ(ValorkeepDataFile::Path(1, 0), "Data/ValorkeepPlus");
    EXPECT_EQ(ValorkeepDataFile::Path(1, 1), "Data/Valorkeep2Plus");
}

TEST_F(StoreTables, TheLastClassReadsEveryRowInOrderAndLaterRowsComeFromThoseKept)
{
    ValorkeepDataFile table(0, 0, levels.Lookup(), package.Loader());
    // Asking for row 21 first takes the reader through rows 0 to 20 as well; the 31 below is 10 +
    // 21.
    const ValorkeepDataRow& last = table.GetData(21);
    EXPECT_EQ(last.StoreType, StoreType::Alchemist);
    EXPECT_EQ(last.WeaponStatInit, 31);

    const ValorkeepDataRow& archer = table.GetData(3);
    EXPECT_EQ(archer.StoreType, StoreType::Archer);
    // The same address shows that a row is stored once and not built again for a second call.
    EXPECT_EQ(&table.GetData(3), &archer);
    EXPECT_EQ(package.Loads("Data/Valorkeep"), 1);
    EXPECT_THROW(table.GetData(22), std::out_of_range);
    EXPECT_THROW(table.GetData(-1), std::out_of_range);
}

TEST_F(StoreTables, RowsCarryTheirTableAndTheirCellsAsTheyAreMeant)
{
    ValorkeepData data(levels.Lookup(), package.Loader());
    // Grade 1, level 1, class 4. Grade and Level name the table the row came from, whereas
    // iHeroGrade comes from the letter C in its cells.
    const ValorkeepDataRow& row = data.GetData(1, 1, 4);
    EXPECT_EQ(row.SkinName, "epic_enhanced");
    EXPECT_EQ(row.Grade, 1);
    EXPECT_EQ(row.Level, 1);
    EXPECT_EQ(row.BuildPrice.Value(), 20000);
    EXPECT_EQ(row.BuildTime.Value(), 30);
    EXPECT_EQ(row.iHeroGrade, 0);
    EXPECT_FLOAT_EQ(row.CriticalRate.Rate(), 5.0f);
    // The cell holds 150 and is read as the factor 1.5, while the evade cell 7 stays 7.
    EXPECT_FLOAT_EQ(row.CriticalDamage, 1.5f);
    EXPECT_FLOAT_EQ(row.EvadeRate.Rate(), 7.0f);
    EXPECT_EQ(row.StoreName(), "StoreName4");
    EXPECT_EQ(row.StoreDesc(), "StoreDesc");
    EXPECT_EQ(row.Attributes(), "StoreAttr");
}

TEST_F(StoreTables, AGradeTheTablesLackFallsBackToTheEpicTableOfThatLevel)
{
    ValorkeepData data(levels.Lookup(), package.Loader());
    // Neither 2 nor -1 is a grade with a table, so both end at grade 1 of the level asked for. An
    // unknown level or class has no such fallback and throws.
    EXPECT_EQ(data.GetData(2, 0, 7).SkinName, "epic");
    EXPECT_EQ(data.GetData(-1, 1, 7).SkinName, "epic_enhanced");
    EXPECT_EQ(data.GetData(0, 1, 7).SkinName, "enhanced");
    EXPECT_THROW(data.GetData(0, 2, 7), std::out_of_range);
    EXPECT_THROW(data.GetData(0, 0, 22), std::out_of_range);
}

TEST_F(StoreTables, ATableWithoutOneRowPerStoreClassFailsTheLoad)
{
    package.Put("Data/Valorkeep2", storeTable("enhanced", 21));
    try {
        // The count is checked while the object is built, so one table with 21 rows stops the load
        // before a row can be asked for.
        ValorkeepData data(levels.Lookup(), package.Loader());
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Number of store types is miss matched");
    }
}

TEST_F(StoreTables, AGradeLetterOtherThanABOrCFailsItsRow)
{
    package.Put("Data/Valorkeep", storeTable("normal", 22, "S"));
    ValorkeepDataFile table(0, 0, levels.Lookup(), package.Loader());
    // The reader goes no further than the row asked for, so the bad letter in row 5 does not
    // disturb row 4.
    EXPECT_EQ(table.GetData(4).iHeroGrade, 0);
    try {
        table.GetData(5);
        FAIL() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not supported grade S");
    }
}

TEST_F(StoreTables, GradeLettersGiveTheClassGrade)
{
    // Three rows are enough, because a single table does not insist on one row per class.
    TableBytes table(3);
    addStoreRow(table, {0, "A"}, "normal");
    addStoreRow(table, {1, "B"}, "normal");
    addStoreRow(table, {2, "C"}, "normal");
    package.Put("Data/Valorkeep", table);
    ValorkeepDataFile file(0, 0, levels.Lookup(), package.Loader());
    EXPECT_EQ(file.GetData(0).iHeroGrade, 2);
    EXPECT_EQ(file.GetData(1).iHeroGrade, 1);
    EXPECT_EQ(file.GetData(2).iHeroGrade, 0);
}

TEST_F(StoreTables, AccumulatePackageReadsTheStoreRecordsLevelsLive)
{
    ValorkeepDataFile table(0, 0, levels.Lookup(), package.Loader());
    const ValorkeepDataRow& row = table.GetData(6);
    // Taken before the levels change, so the checks below show that the entry refers to the value
    // and holds no copy.
    const auto& weaponStat = row.AccumulatePackage[ValorkeepDataRow::WeaponStat];
    EXPECT_EQ(weaponStat.Init.Value(), 16);
    EXPECT_EQ(weaponStat.Increase.Value(), 2);
    EXPECT_EQ(row.AccumulatePackage[ValorkeepDataRow::ArmorPrice].Init.Value(), 400);
    EXPECT_EQ(row.AccumulatePackage[ValorkeepDataRow::CraftmanshipGold].Increase.Value(), 500);

    levels.Weapon(6).SetValue(40);
    levels.Craft(6).SetValue(7);
    EXPECT_EQ(weaponStat.CurrentLevel().Value(), 40);
    // WeaponPrice shares the weapon level with WeaponStat, while the untouched armor level stays
    // 1.
    EXPECT_EQ(row.AccumulatePackage[ValorkeepDataRow::WeaponPrice].CurrentLevel().Value(), 40);
    EXPECT_EQ(row.AccumulatePackage[ValorkeepDataRow::ArmorStat].CurrentLevel().Value(), 1);
    EXPECT_EQ(row.AccumulatePackage[ValorkeepDataRow::CraftmanshipPiece].CurrentLevel().Value(), 7);
}

TEST_F(StoreTables, NoviceTimeIsDrawnFromMinimumUpToButNotIncludingMaximum)
{
    auto source = std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{8000, 11999, 12000});
    // Ownership passes to Random in the next line, so this reference is valid only until the
    // instance is replaced at the end.
    Platform::ScriptedRandom& draws = *source;
    Platform::Random::SetInstance(std::move(source));
    ValorkeepDataFile table(0, 0, levels.Lookup(), package.Loader());
    const ValorkeepDataRow& row = table.GetData(0);
    // Draws are in thousandths: 8000 gives 8.0 and 11999 gives 11.999.
    EXPECT_FLOAT_EQ(row.getGenTimeInRange(), 8.0f);
    EXPECT_FLOAT_EQ(row.getGenTimeInRange(), 11.999f);
    // The scripted source refuses a draw outside the range it is asked for.
    EXPECT_THROW(row.getGenTimeInRange(), std::logic_error);
    // The refused draw of 12000 was used up as well, so none of the three is left.
    EXPECT_TRUE(draws.Exhausted());
    Platform::Random::SetInstance(nullptr);
}
