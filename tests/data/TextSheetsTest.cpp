/*
 * Checks how text tables become text sheets and hero descriptions. Each test writes its tables
 * through a TextEnvironment, which brings fresh managers, then runs the loaders and reads the
 * results from TextManager or HeroDescribes. Scripts maps keys to texts, Text puts keys into
 * sheets and AbilityText holds the hero descriptions. Tests that compare shown text therefore load
 * Scripts before they look anything up.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/text/HeroDescribes.h"
#include "data/text/TextManager.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/data/TextTestEnvironment.h"
#include "tests/support/LogCapture.h"

using Model::LanguageFreeText;
using Model::TextManager;
using Sheet = Model::TextSheets::TextSheetType;
using TestSupport::TableBytes;
using TextTest::Row;
using TextTest::ScriptsTable;
using TextTest::TextEnvironment;

namespace {

struct Line {
    std::int32_t sheet;
    std::int32_t position;
    std::string key;
};

TableBytes sheetsTable(const std::vector<Line>& lines)
{
    TableBytes table(static_cast<std::int32_t>(lines.size()));
    for (const Line& line : lines) {
        table.Int(0).Int(line.sheet).Int(line.position).String(line.key);
    }
    return table;
}

// Compares keys and not texts, so a test that uses it needs no Scripts table.
std::vector<std::string> keysOf(const std::vector<LanguageFreeText>& lines)
{
    std::vector<std::string> keys;
    for (const LanguageFreeText& line : lines) {
        keys.push_back(line.Key());
    }
    return keys;
}

std::vector<Line> kidnappedLines(int count)
{
    std::vector<Line> lines;
    // Sheets open strictly in order, so each sheet before KidnappedCitizen gets one line first;
    // otherwise its rows would be refused as not the next sheet.
    for (int sheet = 0; sheet < static_cast<int>(Sheet::KidnappedCitizen); ++sheet) {
        lines.push_back({sheet, 0, "S" + std::to_string(sheet)});
    }
    for (int i = 0; i < count; ++i) {
        lines.push_back({static_cast<int>(Sheet::KidnappedCitizen), i, "P" + std::to_string(i)});
    }
    return lines;
}

// Keeps a scripted random source installed for its own lifetime. Platform::Random owns the object
// and m_random only observes it, so nothing else may call SetInstance meanwhile, or Exhausted
// would read a destroyed object.
class RandomInstalled {
public:
    explicit RandomInstalled(std::initializer_list<int> draws)
    {
        auto owned = std::make_unique<Platform::ScriptedRandom>(draws);
        m_random = owned.get();
        Platform::Random::SetInstance(std::move(owned));
    }
    ~RandomInstalled() { Platform::Random::SetInstance(nullptr); }
    bool Exhausted() const { return m_random->Exhausted(); }

private:
    Platform::ScriptedRandom* m_random;
};

} // namespace

TEST(TextSheets, SheetsAndLinesAreTakenOnlyInOrder)
{
    TextEnvironment env;
    // A3 and A4 are dropped because sheet 0 holds two lines and waits for position 2; A2 then
    // fits. C0 comes while sheet 1 is next, so sheet 2 stays unopened even though B0 follows.
    // B0again repeats position 0 when 1 is due and is dropped, which leaves the place for B1.
    env.WriteTable("Text",
        sheetsTable({{0, 0, "A0"}, {0, 1, "A1"}, {0, 3, "A3"}, {0, 4, "A4"}, {0, 2, "A2"}, {2, 0, "C0"}, {1, 0, "B0"},
            {1, 0, "B0again"}, {-1, 0, "Neg"}, {1, 1, "B1"}}));
    TestSupport::LogCapture log;
    TextManager::LoadTextSheets();

    EXPECT_EQ(keysOf(TextManager::TextSheet(Sheet::CaptainDrip)), (std::vector<std::string>{"A0", "A1", "A2"}));
    EXPECT_EQ(keysOf(TextManager::TextSheet(Sheet::TextTip)), (std::vector<std::string>{"B0", "B1"}));
    EXPECT_THROW(TextManager::TextSheet(Sheet::NoviceDrip), std::out_of_range);
    EXPECT_TRUE(log.ContainsInOrder({"Error!\nSheet 2 is not the next sheet (1)", "Error!\nSheet -1"}));
}

TEST(TextSheets, KidnappedCitizenLinesComeInGroupsOfTen)
{
    // Full groups of ten come first, then the rest: 25 gives 10, 10 and 5. The 20 case shows that
    // an exact multiple adds no empty group.
    const std::vector<std::pair<int, std::vector<std::size_t>>> cases = {{25, {10, 10, 5}}, {20, {10, 10}}, {3, {3}}};
    for (const auto& [count, sizes] : cases) {
        SCOPED_TRACE(count);
        TextEnvironment env;
        env.WriteTable("Text", sheetsTable(kidnappedLines(count)));
        TextManager::LoadTextSheets();
        const auto groups = TextManager::KidnappedCitizenMessages();
        std::vector<std::size_t> actual;
        for (const auto& group : groups) {
            actual.push_back(group.size());
        }
        EXPECT_EQ(actual, sizes);
        if (count == 25) {
            EXPECT_EQ(groups[1][0].Key(), "P10");
            EXPECT_EQ(groups[2][4].Key(), "P24");
        }
    }
}

TEST(TextSheets, ARandomLineIsDrawnOverTheWholeSheetAndAnEmptySheetGivesNoText)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "A"), Row(1, "B"), Row(2, "C")}));
    // Sheet 1 is opened by a row it does not take, so it stays empty.
    env.WriteTable("Text", sheetsTable({{0, 0, "A"}, {0, 1, "B"}, {0, 2, "C"}, {1, 5, "A"}, {2, 0, "B"}}));
    TextManager::Instance().LoadScript(1.0f);
    TextManager::LoadTextSheets();

    // Three draws serve four calls, so one call has to return without drawing; Exhausted below
    // checks that all three were used.
    const RandomInstalled random({2, 0, 0});
    // Draw 2 picks the third of three lines, and "@1" is the text column that the English system
    // language selects.
    EXPECT_EQ(TextManager::getRandomTextFromSheet(Sheet::CaptainDrip), "C@1");
    EXPECT_EQ(TextManager::getRandomTextFromSheet(Sheet::CaptainDrip), "A@1");
    EXPECT_EQ(TextManager::getRandomTextFromSheet(Sheet::TextTip), "");
    EXPECT_EQ(TextManager::getRandomTextFromSheet(Sheet::NoviceDrip), "B@1");
    EXPECT_TRUE(random.Exhausted());
    // The drawn line was a copy: the sheet's handles stay unresolved, so a reloaded table is read afresh.
    EXPECT_EQ(std::string(TextManager::TextSheet(Sheet::NoviceDrip)[0]), "B@1");
}

namespace {

const std::vector<std::string> kStatKeys = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// One class row: grade 0 descriptions "<prefix>g0l<level>s<stat>", grade 1 the marks given, each with its
// description "<prefix>g1l<level>s<stat>".
void abilityRow(TableBytes& table, std::int32_t heroClass, const std::string& prefix, std::int32_t mark)
{
    table.Int(heroClass).String("Class");
    for (int level = 0; level < 2; ++level) {
        for (int stat = 0; stat < 8; ++stat) {
            table.String(prefix + "g0l" + std::to_string(level) + "s" + std::to_string(stat));
        }
    }
    for (int level = 0; level < 2; ++level) {
        for (int stat = 0; stat < 8; ++stat) {
            // Stat 2 takes the given mark; the others get 1 on odd stats and 0 on even ones, so a
            // shift by one column shows up.
            table.Int(stat == 2 ? mark : stat % 2)
                .String(prefix + "g1l" + std::to_string(level) + "s" + std::to_string(stat));
        }
    }
}

// Follows the stat order of the table, so element n belongs to the key ending in "s<n>"; marks
// below lists the flags in the same order.
std::vector<std::string> stats(const Model::HeroStatDescriber& d)
{
    return {d.AttackSpeed(), d.Frequency(), d.Damage(), d.HP(), d.GoldProfit(), d.MovingSpeed(), d.CriticalRate(),
        d.CriticalPower()};
}

std::vector<bool> marks(const Model::HeroStatDescriber& d)
{
    return {d.AttackSpeedUp, d.FrequencyUp, d.DamageUp, d.HPUp, d.GoldProfitUp, d.MovingSpeedUp, d.CriticalRateUp,
        d.CriticalPowerUp};
}

} // namespace

TEST(HeroDescribes, EachClassHoldsFourDescribersByGradeAndLevel)
{
    TextEnvironment env;
    TableBytes table(3);
    abilityRow(table, 0, "W", 2);
    // Class 5 has no texts in Scripts, yet building the describers must succeed and the row after
    // it must still reach class 1.
    abilityRow(table, 5, "X", 1);
    abilityRow(table, 1, "M", 1);
    env.WriteTable("AbilityText", table);
    std::vector<TextTest::ScriptRow> rows;
    for (const std::string prefix : {"W", "M"}) {
        for (const std::string grade : {"g0", "g1"}) {
            for (const std::string level : {"l0", "l1"}) {
                for (int stat = 0; stat < 8; ++stat) {
                    const std::string key = prefix + grade + level + "s" + std::to_string(stat);
                    // The text equals the key, so an expected description names the very cell it
                    // came from.
                    rows.push_back(Row(static_cast<std::int32_t>(rows.size()), key, key));
                }
            }
        }
    }
    env.WriteTable("Scripts", ScriptsTable(rows));
    TextManager::Instance().LoadScript(1.0f);
    const Model::HeroDescribes describes;

    EXPECT_EQ(stats(describes.Get(1, 1, 0)),
        (std::vector<std::string>{
            "Mg1l0s0", "Mg1l0s1", "Mg1l0s2", "Mg1l0s3", "Mg1l0s4", "Mg1l0s5", "Mg1l0s6", "Mg1l0s7"}));
    EXPECT_EQ(describes.Get(0, 0, 1).CriticalPower(), "Wg0l1s7");
    EXPECT_EQ(describes.Get(0, 1, 1).HP(), "Wg1l1s3");
    EXPECT_EQ(marks(describes.Get(0, 0, 1)), std::vector<bool>(8, false));
    // Class 0 was given mark 2 for damage and its flag is false, while mark 1 sets the flag for
    // class 1 below.
    EXPECT_EQ(marks(describes.Get(0, 1, 0)), (std::vector<bool>{false, true, false, true, false, true, false, true}));
    EXPECT_TRUE(describes.Get(1, 1, 1).DamageUp);
    // Lookup goes by class number: M is the third row but answers to 1, and 2 is no class even
    // though three rows exist.
    EXPECT_THROW(describes.Get(2, 0, 0), std::out_of_range);
    EXPECT_THROW(describes.Get(0, 2, 0), std::out_of_range);
}

TEST(HeroDescribes, APatternShowsTheTextOfTheKeyInBracesWithTheTextAroundIt)
{
    TextEnvironment env;
    env.WriteTable(
        "Scripts", ScriptsTable({Row(0, "HeroStatDamage"), Row(1, "AbilityGood", "Good"), Row(2, "}Odd{", "odd")}));
    TextManager::Instance().LoadScript(1.0f);
    struct Case {
        std::string pattern;
        std::string shown;
    };
    // With a brace pair only the part inside is the key, and "+" and "%" stay around its text.
    // Without one, or with the braces reversed as in "}Odd{", the whole pattern is the key.
    for (const Case& c : std::vector<Case>{{"+{HeroStatDamage}%", "+HeroStatDamage@1%"},
             {"HeroStatDamage", "HeroStatDamage@1"}, {"{AbilityGood}+", "Good+"}, {"}Odd{", "odd"}}) {
        Model::HeroStatDescriber describer;
        describer.SetGoldProfit(c.pattern);
        EXPECT_EQ(describer.GoldProfit(), c.shown) << c.pattern;
    }
    TestSupport::LogCapture log;
    EXPECT_THROW(Model::HeroStatDescriber::translate("+{Unknown}%"), std::out_of_range);
    EXPECT_TRUE(log.Contains("Unknown Text Key : Unknown"));
}
