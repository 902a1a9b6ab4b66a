/*
 * Saves pictures of a question with a toast, and of the settings, in English and Korean. The tests
 * check that the popups open and that the picture files exist; how the pictures look is left to
 * whoever opens them. A round switches the language before it opens its popup, waits for the
 * animations to end, saves, and closes the popup again so that the next round starts without it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/Resources.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/settings/PreferencePopup.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Screenshot.h"

namespace {

// Writes what a player sees of the popups, for a look at 1:1. The folder is $VK_SCREENSHOT_DIR, or the
// system's temporary folder.
class ScreenshotTest : public ShellTest::ShellFixture {
protected:
    static std::filesystem::path folder() { return TestSupport::ScreenshotFolder(); }
};

TEST_F(ScreenshotTest, AQuestionAndAToastInTwoLanguages)
{
    View::ToastMessage::RegisterPrefab();
    // One toast object serves both rounds. It is made before the loop and destroyed after it.
    Engine::GameObject& toast = Engine::Resources::LoadPrefab(View::ToastMessage::PrefabPath)->Instantiate();
    Frames(1);
    for (const auto& [language, name] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
        Model::LocaleManager::ChangeLanguage(language);
        View::YesOrNoPopup* question = View::YesOrNoPopup::Show(
            Model::TextManager::Instance().Get("CloudSaveAsk"), [] {}, [] {});
        ASSERT_NE(question, nullptr);
        View::ToastMessage::Show("CloudSaveCompleted");
        Settle();
        const std::filesystem::path file = folder() / (std::string("valorkeep-popup-") + name + ".png");
        Ui().Loop().SaveScreenshot(file);
        EXPECT_TRUE(std::filesystem::exists(file));
        question->Cancel();
        // 192 frames, eight times a Settle, so that the cancelled question and the toast have time
        // to go before the next language's picture.
        Frames(64 * 3);
    }
    toast.Destroy();
}

TEST_F(ScreenshotTest, TheSettingsInTwoLanguagesAndTheLanguageChoice)
{
    for (const auto& [language, name] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
        Model::LocaleManager::ChangeLanguage(language);
        View::PreferencePopup* settings = View::PreferencePopup::Open();
        ASSERT_NE(settings, nullptr);
        Settle();
        const std::filesystem::path file = folder() / (std::string("valorkeep-settings-") + name + ".png");
        Ui().Loop().SaveScreenshot(file);
        EXPECT_TRUE(std::filesystem::exists(file));
        // The list of languages is pictured in the English round alone. It opens while the
        // settings are still up, so the round ends by closing all popups and not just one.
        if (language == Model::SupportedLanguages::English) {
            settings->btnLanguage();
            Settle();
            const std::filesystem::path languages = folder() / "valorkeep-languages.png";
            Ui().Loop().SaveScreenshot(languages);
            EXPECT_TRUE(std::filesystem::exists(languages));
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

} // namespace
