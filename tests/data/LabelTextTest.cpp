/*
 * Checks that labels get their text and font from the current language when their components
 * start, and again on each switch. Translator and DynamicFontHelper act on the label of their own
 * object or on one they are given. Components are set up first, RunFrames then starts them, and
 * later ChangeLanguage calls reach those that registered. Text of the form "Title@1" carries the
 * language's number: Korean 0, English 1, Japanese 6, Russian 7.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "tests/data/TextTestEnvironment.h"
#include "tests/support/LogCapture.h"

using Model::LocaleManager;
using Model::SupportedLanguages;
using TextTest::Row;
using TextTest::ScriptsTable;
using TextTest::TextEnvironment;
using View::DynamicFontHelper;
using View::Translator;

namespace {

// The table must be written before LoadScript reads it. English is chosen up front, so the tests
// begin from a known language instead of the system's.
class LabelTexts : public ::testing::Test {
protected:
    LabelTexts()
    {
        env.WriteTable("Scripts", ScriptsTable({Row(0, "Title"), Row(1, "Quit")}));
        Model::TextManager::Instance().LoadScript(1.0f);
        LocaleManager::ChangeLanguage(SupportedLanguages::English);
    }

    UI::Label& label(const std::string& name) { return env.Ui().Object(name).AddComponent<UI::Label>(); }

    UI::Label& translated(const std::string& name, const std::string& key)
    {
        UI::Label& shown = label(name);
        // The key is set before any frame runs, because the translator looks it up when it starts.
        shown.Owner().AddComponent<Translator>().TextKey = key;
        return shown;
    }

    UI::Label& fonted(const std::string& name, bool doNotChangeFont = false)
    {
        UI::Label& shown = label(name);
        shown.Owner().AddComponent<DynamicFontHelper>().DoNotChangeFont = doNotChangeFont;
        return shown;
    }

    TextEnvironment env;
};

} // namespace

TEST_F(LabelTexts, ATranslatorShowsItsKeyAndFollowsEverySwitch)
{
    UI::Label& title = translated("title", "Title");
    UI::Label& quit = translated("quit", "Quit");
    // A label filled by a translator on another object.
    UI::Label& remote = label("remote");
    Translator& remoteTranslator = env.Ui().Object("remote.translator").AddComponent<Translator>();
    remoteTranslator.TextKey = "Quit";
    // The label is handed over before the first frame, as this translator's own object has none.
    remoteTranslator.SetLabel(remote);
    env.Ui().RunFrames();
    EXPECT_EQ(title.Text(), "Title@1");
    EXPECT_EQ(remote.Text(), "Quit@1");

    LocaleManager::ChangeLanguage(SupportedLanguages::Japanese);
    EXPECT_EQ(title.Text(), "Title@6");
    EXPECT_EQ(quit.Text(), "Quit@6");
    EXPECT_EQ(remote.Text(), "Quit@6");

    // A destroyed translator is told no more.
    quit.Owner().Destroy();
    // A frame passes between the destruction and the switch. The quit label went with its owner,
    // so just the title is read afterwards, showing that the switch still gets through.
    env.Ui().RunFrames();
    LocaleManager::ChangeLanguage(SupportedLanguages::Korean);
    EXPECT_EQ(title.Text(), "Title@0");
}

TEST_F(LabelTexts, ATranslatorWithAnUnknownKeyEndsOnlyItsOwnStart)
{
    TestSupport::LogCapture log;
    // The broken label is made first, so the text on the second shows that the failed start did
    // not stop the frame's other starts.
    UI::Label& broken = translated("broken", "NoSuchKey");
    UI::Label& fine = translated("fine", "Title");
    env.Ui().RunFrames();
    EXPECT_EQ(broken.Text(), "");
    EXPECT_EQ(fine.Text(), "Title@1");
    EXPECT_TRUE(log.Contains("Unknown Text Key : NoSuchKey"));

    // It never registered, so the switch reaches the others without failing.
    LocaleManager::ChangeLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(fine.Text(), "Title@7");
}

TEST_F(LabelTexts, TheFontFollowsTheLanguage)
{
    UI::Label& shown = fonted("shown");
    UI::Label& kept = fonted("kept", true);
    kept.SetFontName("Custom");
    UI::Label& other = label("other");
    env.Ui().Object("other.helper").AddComponent<DynamicFontHelper>().Setup(other);
    env.Ui().RunFrames();
    // No switch has happened since the helpers were added, so this font was applied by the start
    // itself.
    EXPECT_EQ(shown.FontName(), "BMDOHYEON_TTF");

    struct Case {
        SupportedLanguages language;
        std::string font;
    };
    // The first four entries each change the font, from BMDOHYEON_TTF to Arial, migu, Arial and
    // back. The other four must keep it.
    for (const Case& c : std::vector<Case>{{SupportedLanguages::CN_Simplified, "Arial.ttf"},
             {SupportedLanguages::Japanese, "migu-1p-regular"}, {SupportedLanguages::CN_Traditional, "Arial.ttf"},
             {SupportedLanguages::Germany, "BMDOHYEON_TTF"}, {SupportedLanguages::Korean, "BMDOHYEON_TTF"},
             {SupportedLanguages::Indonesian, "BMDOHYEON_TTF"}, {SupportedLanguages::Russian, "BMDOHYEON_TTF"},
             {SupportedLanguages::English, "BMDOHYEON_TTF"}}) {
        LocaleManager::ChangeLanguage(c.language);
        EXPECT_EQ(shown.FontName(), c.font) << static_cast<int>(c.language);
        EXPECT_EQ(other.FontName(), c.font) << static_cast<int>(c.language);
        EXPECT_EQ(kept.FontName(), "Custom");
    }
}

TEST_F(LabelTexts, AFontHelperWithoutALabelOrDestroyedIsLeftOut)
{
    Engine::GameObject& bare = env.Ui().Object("bare");
    bare.AddComponent<DynamicFontHelper>();
    UI::Label& gone = fonted("gone");
    env.Ui().RunFrames();
    // The label comes after the helper has started, so the helper found none then and does not
    // look again at the switch.
    UI::Label& late = bare.AddComponent<UI::Label>();
    // Read before the switch, since the check is that the font stays the same, whichever font that
    // is.
    const std::string defaultFont = late.FontName();
    gone.Owner().Destroy();
    env.Ui().RunFrames();

    LocaleManager::ChangeLanguage(SupportedLanguages::Japanese);
    EXPECT_EQ(late.FontName(), defaultFont);
}
