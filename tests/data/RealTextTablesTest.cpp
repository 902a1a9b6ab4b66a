/*
 * Checks the real text tables against themselves and against the source code of the game. The
 * fixture loads the built tables, then the tests compare the row count with the authored file, the
 * placeholders across languages, and the keys of sheets and hero descriptions with the table. A
 * small scanner collects text keys from the sources by plain text search, and each key found is
 * looked up. The tests that read source files need VK_SOURCE_DIR to be set.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "tests/data/TextTestEnvironment.h"
#include "tests/support/LogCapture.h"

using Model::LocaleManager;
using Model::SupportedLanguages;
using Model::TextManager;
using Sheet = Model::TextSheets::TextSheetType;
using TextTest::TextEnvironment;

namespace {

// Valid class numbers run from 0 to 21; the number itself is used below as the first one out of
// range.
constexpr int kHeroClasses = 22;

// The composite-format items of a text ("{0}", "{1:#,##0}" ...), sorted; doubled braces are no items.
std::multiset<std::string> placeholders(const std::string& text)
{
    // A multiset ignores order but counts repeats, so a translation may swap {0} and {1} but may
    // not drop one of two {0} items.
    std::multiset<std::string> items;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping both braces of a pair keeps the scan in step: "{{0}}" yields nothing, while
        // "{{{0}" yields {0} after the first pair.
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) {
            ++i;
        } else if (text[i] == '{') {
            // A brace that is never closed takes the rest of the text as its item, so the mistake
            // shows up as a difference between languages.
            const std::size_t close = text.find('}', i);
            items.insert(text.substr(i, close == std::string::npos ? std::string::npos : close - i + 1));
            i = close == std::string::npos ? text.size() : close;
        }
    }
    return items;
}

bool isKeyCharacter(char c)
{
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text keys named at the call sites the game uses for texts: the first string literal of the statement
// after the call's name, when only names, brackets, commas and blanks stand before it and it reads as a key.
std::set<std::string> textKeysNamedIn(const std::string& source)
{
    // These are matched as plain text, so a longer name that contains one of them is scanned too;
    // the checks below discard what does not lead to a key.
    static const std::array<std::string, 6> callSites
        = {"TextManager::Instance().Get", "LanguageFreeText", "ShowToast", "AskYesOrNo", "GetText", "TextKey"};
    std::set<std::string> keys;
    for (const std::string& callSite : callSites) {
        for (std::size_t at = source.find(callSite); at != std::string::npos; at = source.find(callSite, at + 1)) {
            std::size_t i = at + callSite.size();
            // For Get(m_index, "Indexed", gold) this passes over the bracket, the name, the comma
            // and the blank and stops at the quote. A character outside the set, such as the colon
            // in Platform::StringFormat, ends the scan before any literal is reached.
            while (i < source.size()
                && (isKeyCharacter(source[i]) || std::isspace(static_cast<unsigned char>(source[i]))
                    || std::string_view("({,=.").find(source[i]) != std::string_view::npos)) {
                ++i;
            }
            if (i >= source.size() || source[i] != '"') {
                continue;
            }
            // Without a closing quote the key comes out empty and is rejected below.
            const std::size_t end = source.find('"', i + 1);
            const std::string key = source.substr(i + 1, end == std::string::npos ? 0 : end - i - 1);
            // A literal with blanks or punctuation is ordinary text or a format, not a key.
            if (!key.empty() && std::all_of(key.begin(), key.end(), isKeyCharacter)) {
                keys.insert(key);
            }
        }
    }
    return keys;
}

std::filesystem::path sourceDir()
{
    const char* source = std::getenv("VK_SOURCE_DIR");
    // getenv gives null for an unset variable, and building a path from null would be undefined,
    // so the missing setting is reported by name.
    if (source == nullptr) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    return source;
}

// Every key named in the game's own code (the tests and tools are not the game).
std::set<std::string> textKeysOfTheGame()
{
    std::set<std::string> keys;
    for (const char* folder :
        {"app", "framework", "data", "shell", "town", "heroes", "dungeon", "shop", "services", "tower", "raid"}) {
        const std::filesystem::path root = sourceDir() / folder;
        // A folder that does not exist is skipped, because the directory iterator would throw on
        // it.
        if (!std::filesystem::is_directory(root)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                std::ifstream in(entry.path());
                // The braces keep this from being parsed as a function declaration. The two
                // iterators read the whole file, line breaks included, so a call split over lines
                // is still found.
                const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                keys.merge(textKeysNamedIn(text));
            }
        }
    }
    return keys;
}

class RealTextTables : public ::testing::Test {
protected:
    // m_env is a member and so is set up before this body runs, which means the test environment
    // is in place when the script is loaded. The language is set each time because other tests
    // switch it.
    RealTextTables()
    {
        TextManager::Instance().LoadScript(1.0f);
        LocaleManager::ChangeLanguage(SupportedLanguages::English);
    }

    TextEnvironment m_env{TextEnvironment::Package::Built};
};

} // namespace

// The loader takes rows only in unbroken index order: a gap or a repeated index (two blocks numbered apart) would
// drop every row after it without a word.
TEST_F(RealTextTables, EveryAuthoredRowIsLoaded)
{
    std::ifstream in(sourceDir() / "assets" / "tables" / "Scripts.tsv");
    int authored = 0;
    for (std::string line; std::getline(in, line);) {
        // Rows begin with their index, so a line counts when its first character is a digit;
        // headings and blank lines do not.
        authored += !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) != 0 ? 1 : 0;
    }
    EXPECT_EQ(TextManager::Instance().NumberOfTexts(), authored);
}

TEST_F(RealTextTables, EveryRowHasAllEightTextsWithTheSamePlaceholders)
{
    TextManager& texts = TextManager::Instance();
    const int rows = texts.NumberOfTexts();
    // With no rows the loops below would check nothing and pass.
    ASSERT_GT(rows, 0);
    std::vector<std::array<std::string, Model::kNumberOfLanguages>> table(static_cast<std::size_t>(rows));
    // GetRaw takes no language and answers in the current one, so the table is filled one language
    // at a time and compared by row afterwards.
    for (int language = 0; language < Model::kNumberOfLanguages; ++language) {
        LocaleManager::ChangeLanguage(static_cast<SupportedLanguages>(language));
        for (int row = 0; row < rows; ++row) {
            table[static_cast<std::size_t>(row)][static_cast<std::size_t>(language)] = texts.GetRaw(row);
        }
    }
    for (int row = 0; row < rows; ++row) {
        const auto& texts = table[static_cast<std::size_t>(row)];
        const std::string& english = texts[static_cast<std::size_t>(SupportedLanguages::English)];
        for (int language = 0; language < Model::kNumberOfLanguages; ++language) {
            const std::string& text = texts[static_cast<std::size_t>(language)];
            EXPECT_FALSE(text.empty()) << "row " << row << " (" << english << ") language " << language;
            // Language 0 is the reference for the placeholders; the English text is there to
            // identify the row in the message.
            EXPECT_EQ(placeholders(text), placeholders(texts[0]))
                << "row " << row << " (" << english << ") language " << language << ": " << text;
        }
    }
}

TEST_F(RealTextTables, EveryKeyOfTheSheetsAndHeroDescriptionsIsInTheTable)
{
    TextManager::LoadTextSheets();
    for (int sheet = 0; sheet < static_cast<int>(Sheet::NumberOfTypes); ++sheet) {
        SCOPED_TRACE(sheet);
        const auto& lines = TextManager::TextSheet(static_cast<Sheet>(sheet));
        EXPECT_FALSE(lines.empty());
        for (const Model::LanguageFreeText& line : lines) {
            // Converting the line to a string looks its key up, so the outer check catches a
            // missing key and the inner one an empty text.
            EXPECT_NO_THROW(EXPECT_FALSE(std::string(line).empty())) << line.Key();
        }
    }
    EXPECT_EQ(TextManager::KidnappedCitizenMessages().size(), 3u);

    const Model::HeroDescribes& describes = TextManager::HeroDescribes();
    // Calls all eight describers, so a key missing behind any one of them throws out of the lambda
    // into the check around it.
    const auto allStats = [](const Model::HeroStatDescriber& d) {
        for (const std::string& text : {d.AttackSpeed(), d.Frequency(), d.Damage(), d.HP(), d.GoldProfit(),
                 d.MovingSpeed(), d.CriticalRate(), d.CriticalPower()}) {
            EXPECT_FALSE(text.empty());
        }
    };
    EXPECT_NO_THROW(allStats(describes.Label()));
    // 22 classes with two grades and two levels make 88 descriptions.
    for (int heroClass = 0; heroClass < kHeroClasses; ++heroClass) {
        for (int grade = 0; grade < 2; ++grade) {
            for (int level = 0; level < 2; ++level) {
                EXPECT_NO_THROW(allStats(describes.Get(heroClass, grade, level)))
                    << "class " << heroClass << " grade " << grade << " level " << level;
            }
        }
    }
    EXPECT_THROW(describes.Get(kHeroClasses, 0, 0), std::out_of_range);
}

TEST(TextKeyScan, FindsTheKeyOfEveryCallSiteForm)
{
    const std::string source = R"(
        TextManager::Instance().Get("Plain");
        TextManager::Instance().Get(m_index, "Indexed", gold);
        const LanguageFreeText handle("Handle");
        sheet.push_back(LanguageFreeText{"Braced"});
        QMModel::PopupLink->ShowToast("Toast");
        PopupLink->AskYesOrNo("Question", yes, no);
        translator.TextKey = "Label";
        Log::Info("NotAText");
        TextManager::Instance().Get(Platform::StringFormat::Format("{0}", {"Made"}));
        TextManager::Instance().Get("Not a key");
    )";
    // Three literals are left out: Log::Info is no call site, the colons before Format stop the
    // scan, and "Not a key" contains blanks.
    EXPECT_EQ(textKeysNamedIn(source),
        (std::set<std::string>{"Plain", "Indexed", "Handle", "Braced", "Toast", "Question", "Label"}));
}

TEST_F(RealTextTables, EveryKeyTheGameNamesIsInTheTable)
{
    // Enough arguments for any text, so that only a missing key fails.
    const std::vector<Platform::FormatArg> anyArguments(10, Platform::FormatArg(0));
    // Keys put together at run time are not covered, since the scanner sees literals alone.
    for (const std::string& key : textKeysOfTheGame()) {
        EXPECT_NO_THROW(TextManager::Instance().Get(key, anyArguments)) << key;
    }
}
