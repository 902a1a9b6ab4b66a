/*
 * Checks how texts are loaded from the script table and found by key, by row index or through a
 * handle that remembers its row. A test sets up an environment, writes a table into it and calls
 * LoadScript on the shared manager before its first lookup. Unless a row is given its own text, it
 * reads as its key, an @ and the language number, so an answer shows both the row and the language
 * it came from. The tests start in language 1.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/TableText.h"
#include "data/text/LanguageFreeText.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "tests/data/TextTestEnvironment.h"
#include "tests/support/LogCapture.h"

using Model::LanguageFreeText;
using Model::LocaleManager;
using Model::SupportedLanguages;
using Model::TableText;
using Model::TextManager;
using TextTest::Row;
using TextTest::ScriptRow;
using TextTest::ScriptsTable;
using TextTest::TextEnvironment;

namespace {

// Which keys of a table were taken, each checked against its own texts.
std::vector<std::string> takenKeys(const std::vector<std::string>& candidates)
{
    // Get throws out_of_range for a key that was not loaded, which sorts out the missing ones. A
    // key that is found must also read as its own text, so a row with shifted cells is noticed.
    std::vector<std::string> taken;
    for (const std::string& key : candidates) {
        try {
            const std::string text = TextManager::Instance().Get(key);
            EXPECT_EQ(text, key + "@1");
            taken.push_back(key);
        } catch (const std::out_of_range&) {
        }
    }
    return taken;
}

std::vector<ScriptRow> rowsWithIndices(const std::vector<std::int32_t>& indices)
{
    std::vector<ScriptRow> rows;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Keys follow the position and not the index: {0, 1, 5} gives K0, K1 and K2, the last with
        // index 5.
        rows.push_back(Row(indices[i], "K" + std::to_string(i)));
    }
    return rows;
}

} // namespace

TEST(TextTable, LoadScriptReadsUpToTheFractionOfItsRows)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable(rowsWithIndices({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})));
    TextManager& texts = TextManager::Instance();
    const std::vector<std::string> keys = {"K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9"};

    texts.LoadScript(0.5f);
    EXPECT_EQ(texts.NumberOfTexts(), 10);
    // Half of ten is 5, and the row with index 5 is still taken, so the six keys K0 to K5 are
    // there. The number of texts is already that of the whole table.
    EXPECT_EQ(takenKeys(keys), std::vector<std::string>(keys.begin(), keys.begin() + 6));
    texts.LoadScript(1.0f);
    // Repeating a complete load must neither fail nor change what was taken.
    texts.LoadScript(1.0f);
    EXPECT_EQ(takenKeys(keys), keys);
}

TEST(TextTable, AnEmptyTableLoadsNothing)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({}));
    TextManager::Instance().LoadScript(1.0f);
    EXPECT_EQ(TextManager::Instance().NumberOfTexts(), 0);
}

// A row that is not taken still has all its cells read, so the rows after it read as they were written.
TEST(TextTable, RowsAreTakenOnlyInIndexOrderAndAWrongRowLeavesTheRestReadable)
{
    struct Case {
        const char* name;
        std::vector<ScriptRow> rows;
        std::vector<std::string> taken;
        std::vector<std::string> logged;
    };
    // A row is taken only if its index equals the number of rows taken so far. In the first case
    // index 2 never comes, so 3 and 4 are refused too; in the second, 7 is passed over and 1 still
    // follows 0. A refused duplicate key does not advance the number, so in the third case index 3
    // is out of order, and in the last the second row with index 1 fits.
    const std::vector<Case> cases = {
        {"indices out of order", rowsWithIndices({0, 1, 5, 3, 4}), {"K0", "K1"}, {}},
        {"a skipped row", {Row(0, "A"), Row(7, "X"), Row(1, "B"), Row(2, "C")}, {"A", "B", "C"}, {}},
        {"a duplicate key", {Row(0, "A"), Row(1, "B"), Row(2, "A"), Row(3, "C")}, {"A", "B"},
            {"Index = 2, Key = A", "same key"}},
        {"a duplicate key, then its index again", {Row(0, "A"), Row(1, "A"), Row(1, "B")}, {"A", "B"},
            {"Index = 1, Key = A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextEnvironment env;
        env.WriteTable("Scripts", ScriptsTable(c.rows));
        TestSupport::LogCapture log;
        TextManager::Instance().LoadScript(1.0f);
        std::vector<std::string> keys;
        for (const ScriptRow& row : c.rows) {
            // Each key is asked for once, as a repeated A would be found twice and spoil the
            // comparison.
            if (std::find(keys.begin(), keys.end(), row.key) == keys.end()) {
                keys.push_back(row.key);
            }
        }
        EXPECT_EQ(takenKeys(keys), c.taken);
        EXPECT_TRUE(log.ContainsInOrder(c.logged));
    }
}

// A damaged text table is not played with: the loading fails naming it, and the start stops there.
TEST(TextTable, AShortLastRowFailsTheLoadingNamingTheTable)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "A"), Row(1, "B")}).Cut(3));
    try {
        TextManager::Instance().LoadScript(1.0f);
        ADD_FAILURE() << "a short row was taken";
    } catch (const std::runtime_error& e) {
        // Rows in the message count from 0, so row 1 is the second and last one, the one cut
        // short.
        EXPECT_NE(std::string(e.what()).find("Data/Scripts row 1"), std::string::npos) << e.what();
    }
}

TEST(TextLookup, EachLanguageReadsItsOwnColumn)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "Hello"), Row(1, "World")}));
    TextManager& texts = TextManager::Instance();
    texts.LoadScript(1.0f);
    // The table is loaded once, before the loop: a change of language must pick another column
    // without a new load.
    for (int language = 0; language < Model::kNumberOfLanguages; ++language) {
        LocaleManager::ChangeLanguage(static_cast<SupportedLanguages>(language));
        EXPECT_EQ(texts.Get("World"), "World@" + std::to_string(language));
        EXPECT_EQ(texts.GetRaw(0), "Hello@" + std::to_string(language));
    }
}

TEST(TextLookup, EveryTextGoesThroughTheFormatter)
{
    TextEnvironment env;
    env.WriteTable("Scripts",
        ScriptsTable({Row(0, "Gold", "{0:#,##0} gold"), Row(1, "Pair", "{1} and {0}"), Row(2, "Brace", "{{x}}"),
            Row(3, "Shown", "{0:#,###}|")}));
    TextManager& texts = TextManager::Instance();
    texts.LoadScript(1.0f);

    EXPECT_EQ(texts.Get("Gold", 1234567), "1,234,567 gold");
    EXPECT_EQ(texts.Get("Pair", {"a", "b"}), "b and a");
    // Doubled braces become single ones even without arguments, so Get formats here as well, while
    // GetRaw returns the text as it was written.
    EXPECT_EQ(texts.Get("Brace"), "{x}");
    EXPECT_EQ(texts.GetRaw(2), "{{x}}");
    // A # prints significant digits only, so 0 leaves nothing before the bar; the final 0 in the
    // Gold format would print it.
    EXPECT_EQ(texts.Get("Shown", 0), "|");
    // The text asks for argument 1 and only argument 0 is given.
    EXPECT_THROW(texts.Get("Pair", "only one"), std::runtime_error);
}

TEST(TextLookup, AnUnknownKeyIsLoggedAndFailsWithoutFallBack)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "Known")}));
    TextManager::Instance().LoadScript(1.0f);
    TestSupport::LogCapture log;
    std::int32_t index = -1;
    EXPECT_THROW(TextManager::Instance().Get("Missing"), std::out_of_range);
    EXPECT_THROW(TextManager::Instance().Get(index, "Missing", 3), std::out_of_range);
    // A failed lookup must leave the index unresolved, so that a later call looks the key up
    // again.
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(log.Contains("Unknown Text Key : Missing"));
}

TEST(TextLookup, AnIndexReferenceIsResolvedOnceAndThenTrusted)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "A"), Row(1, "B")}));
    TextManager& texts = TextManager::Instance();
    texts.LoadScript(1.0f);

    std::int32_t index = -1;
    // -1 means not resolved yet: the key is looked up and its row is stored in index.
    EXPECT_EQ(texts.Get(index, "B"), "B@1");
    EXPECT_EQ(index, 1);
    index = 0;
    // Once index holds a row, the key is not looked at, so a wrong key goes unnoticed.
    EXPECT_EQ(texts.Get(index, "NotEvenAKey"), "A@1");

    TestSupport::LogCapture log;
    index = 7;
    // Row 7 does not exist while key B does, but there is no second try by key.
    EXPECT_THROW(texts.Get(index, "B"), std::out_of_range);
    EXPECT_THROW(texts.GetRaw(-1), std::out_of_range);
    EXPECT_TRUE(log.Contains("Error During GetText.\n  lang = English\n  index = 7"));
}

// A handle keeps the row it found; a conversion to text works on a copy and looks the key up every time.
TEST(TextLookup, AHandleResolvesOnceAndItsConversionEachTime)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "A"), Row(1, "B")}));
    TextManager::Instance().LoadScript(1.0f);
    LanguageFreeText resolved("B");
    const LanguageFreeText converted("B");
    EXPECT_EQ(resolved.Get(), "B@1");
    EXPECT_EQ(std::string(converted), "B@1");

    // The same keys in the other order.
    env.WriteTable("Scripts", ScriptsTable({Row(0, "B"), Row(1, "A")}));
    // The restart and the reset come before the load, so the manager begins afresh with the
    // rewritten table.
    env.RestartEngine();
    TextManager::Reset();
    TextManager::Instance().LoadScript(1.0f);
    // The handle still holds row 1, where A now stands. The other one never stored a row, so its
    // conversion finds B in its new place.
    EXPECT_EQ(resolved.Get(), "A@1");
    EXPECT_EQ(std::string(converted), "B@1");
    // The copy made for the conversion takes the row already found with it, so it gives A as well.
    EXPECT_EQ(std::string(resolved), "A@1");
}

TEST(TextLookup, TheTablesReadTheirTextsFromTheTextTable)
{
    TextEnvironment env;
    env.WriteTable("Scripts", ScriptsTable({Row(0, "CheckNetwork")}));
    TextManager::Instance().LoadScript(1.0f);
    EXPECT_EQ(TableText("CheckNetwork"), "CheckNetwork@1");
}
