/*
 * Checks how the current language is chosen, stored and announced. A stored choice wins; without a
 * valid one the system language decides, and the result is written to the preferences.
 * ChangeLanguage then tells the registered translators, in order of their ids. Each test builds
 * its own TextEnvironment, because the choice is kept for the rest of a run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/text/ITranslatable.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "platform/prefs/Preferences.h"
#include "tests/data/TextTestEnvironment.h"

using Model::LocaleManager;
using Model::SupportedLanguages;
using Model::TextManager;
using Platform::SystemLanguage;
using TextTest::TextEnvironment;

namespace {

int storedLanguage()
{
    // The fallback of -1 is no language number, so a missing entry cannot pass for a stored
    // choice.
    return Platform::Preferences::Instance().GetInt("CurrentLanguage", -1);
}

// Records the text of its key each time it is told of a switch.
class RecordingTranslator final : public Model::ITranslatable {
public:
    RecordingTranslator(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name))
        , m_calls(calls)
    {
    }
    void ApplyTranslate() override { m_calls.push_back(m_name + ":" + TextManager::Instance().Get("Hello")); }

private:
    const std::string m_name;
    // Shared by several translators, so the order of calls between them is recorded and not just
    // each one's own.
    std::vector<std::string>& m_calls;
};

} // namespace

TEST(Language, TheSystemLanguageChoosesTheFirstRunsLanguage)
{
    const std::vector<std::pair<SystemLanguage, SupportedLanguages>> cases = {
        {SystemLanguage::German, SupportedLanguages::Germany},
        {SystemLanguage::Indonesian, SupportedLanguages::Indonesian},
        {SystemLanguage::Japanese, SupportedLanguages::Japanese},
        {SystemLanguage::Korean, SupportedLanguages::Korean},
        {SystemLanguage::Russian, SupportedLanguages::Russian},
        {SystemLanguage::ChineseSimplified, SupportedLanguages::CN_Simplified},
        {SystemLanguage::ChineseTraditional, SupportedLanguages::CN_Traditional},
        {SystemLanguage::English, SupportedLanguages::English},
        {SystemLanguage::Other, SupportedLanguages::English},
    };
    for (const auto& [system, language] : cases) {
        SCOPED_TRACE(static_cast<int>(system));
        // A new environment for each case, since the language chosen in one run would hide the
        // next system language.
        TextEnvironment env(TextEnvironment::Package::Own, system);
        EXPECT_EQ(LocaleManager::CurrentLocale(), language);
        EXPECT_EQ(LocaleManager::CurrentLanguage(), language);
        // Reading the language is enough to store it; no switch was asked for.
        EXPECT_EQ(storedLanguage(), static_cast<int>(language));
    }
}

TEST(Language, ALaterRunKeepsTheStoredLanguageWhateverTheSystemSays)
{
    TextEnvironment env(TextEnvironment::Package::Own, SystemLanguage::Other);
    EXPECT_EQ(LocaleManager::CurrentLanguage(), SupportedLanguages::English);
    LocaleManager::ChangeLanguage(SupportedLanguages::Japanese);

    // The restart offers another system language, so Japanese can come only from the preferences.
    env.Restart(SystemLanguage::Korean);
    EXPECT_EQ(LocaleManager::CurrentLanguage(), SupportedLanguages::Japanese);
}

TEST(Language, AStoredValueThatIsNoLanguageCountsAsNone)
{
    // Languages are numbered 0 to 7, so these are values just outside both ends and one far off.
    for (const int stored : {-1, 8, 99}) {
        SCOPED_TRACE(stored);
        TextEnvironment env(TextEnvironment::Package::Own, SystemLanguage::Russian);
        // Written before the language is first read, which is when the stored value is judged. The
        // invalid number is then replaced by the language chosen.
        Platform::Preferences::Instance().SetInt("CurrentLanguage", stored);
        EXPECT_EQ(LocaleManager::CurrentLanguage(), SupportedLanguages::Russian);
        EXPECT_EQ(storedLanguage(), static_cast<int>(SupportedLanguages::Russian));
    }
}

TEST(Language, ASwitchReachesEveryRegisteredViewInIdOrder)
{
    TextEnvironment env;
    env.WriteTable("Scripts", TextTest::ScriptsTable({TextTest::Row(0, "Hello")}));
    TextManager& texts = TextManager::Instance();
    texts.LoadScript(1.0f);
    std::vector<std::string> calls;
    RecordingTranslator label("label", calls);
    RecordingTranslator cage("cage", calls);
    RecordingTranslator topBar("topBar", calls);
    RecordingTranslator late("late", calls);
    texts.AddTranslator(0, label);
    texts.AddTranslator(-5, cage);
    texts.AddTranslator(-100, topBar);
    // Id 0 is already taken by the label. The later registration is ignored, so "late" does not
    // appear in the calls below.
    texts.AddTranslator(0, late);

    // The first choice of a run counts as a switch.
    LocaleManager::ChangeLanguage(SupportedLanguages::Korean);
    // Ids -100, -5 and 0 give this order, though they were registered the other way round. The
    // texts already end in @0, so the new language is in force before the first translator is
    // told.
    EXPECT_EQ(calls, (std::vector<std::string>{"topBar:Hello@0", "cage:Hello@0", "label:Hello@0"}));
    calls.clear();
    LocaleManager::ChangeLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(calls, (std::vector<std::string>{"topBar:Hello@7", "cage:Hello@7", "label:Hello@7"}));

    calls.clear();
    // Only the stored entry is gone; the run still has Russian as its language. Choosing it again
    // tells nobody but writes the entry back.
    Platform::Preferences::Instance().DeleteKey("CurrentLanguage");
    LocaleManager::ChangeLanguage(SupportedLanguages::Russian);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(storedLanguage(), static_cast<int>(SupportedLanguages::Russian));

    texts.RemoveTranslator(-5);
    // Removing an id that was never registered has no effect.
    texts.RemoveTranslator(42);
    LocaleManager::ChangeLanguage(SupportedLanguages::Germany);
    EXPECT_EQ(calls, (std::vector<std::string>{"topBar:Hello@2", "label:Hello@2"}));
}

TEST(Language, ATranslatorMayLeaveTheRegistryWhileBeingTold)
{
    TextEnvironment env;
    // Removes itself and the next id while the registry is going through its translators.
    struct Leaving final : Model::ITranslatable {
        std::vector<int>& told;
        int id;
        Leaving(std::vector<int>& t, int i)
            : told(t)
            , id(i)
        {
        }
        void ApplyTranslate() override
        {
            told.push_back(id);
            TextManager::Instance().RemoveTranslator(id);
            TextManager::Instance().RemoveTranslator(id + 1);
        }
    };
    std::vector<int> told;
    Leaving first(told, 1);
    Leaving second(told, 2);
    Leaving third(told, 3);
    TextManager::Instance().AddTranslator(1, first);
    TextManager::Instance().AddTranslator(2, second);
    TextManager::Instance().AddTranslator(3, third);
    TextManager::Instance().UpdateAllTranslators();
    // The first removes 2 before its turn, so 2 is not told, and the round still goes on to 3. A
    // plain walk over the registry would lose its place when the current entry is removed.
    EXPECT_EQ(told, (std::vector<int>{1, 3}));
}
