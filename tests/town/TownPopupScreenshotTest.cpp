/*
 * Opens the town's small popups one after another over a built town and saves a picture of each,
 * once per language. A table pairs each popup's file name with the call that opens it, and the
 * loops run that table under both languages. Each popup must be gone before the next opens, since
 * the check expects exactly one open.
 */
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "data/LandStatus.h"
#include "data/text/LocaleManager.h"
#include "shell/popup/PopupManager.h"
#include "tests/support/Screenshot.h"
#include "tests/town/TownViewFixture.h"
#include "town/BuildingTouchPopup.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/CitizenRescuePopup.h"
#include "town/view/OfflineRewardPopup.h"
#include "town/view/RoadViewController.h"

namespace TownTests {
namespace {

class TownPopupScreenshotTest : public TownViewFixture { };

// Writes each of the town's small popups over the town in English and German (the longest texts), for a look
// at 1:1.
TEST_F(TownPopupScreenshotTest, EachPopupInTwoLanguages)
{
    BuildTown();
    constexpr int Store = 5;
    // The building popup needs a store that is still being built, so one is bought with a build
    // time instead of being put up finished.
    Model::LandStatus::Instance().BuyStoreOnNewLand(Store, 3.5f);
    View::OfflineRewardPopup::RegisterPrefab();
    View::AutoRewardPopup::RegisterPrefab();
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"building-touch", [] { View::BuildingTouchPopup::Open(Store); }},
        {"edit", [] { View::PopupManager::instance().ShowEditPopup(); }},
        {"road-upgrade", [] { View::RoadViewController::Instance()->UpgradePopup(); }},
        {"citizen-rescue", [] { View::CitizenRescuePopup::Show(1); }},
        {"offline-reward", [] { View::OfflineRewardPopup::Show(11265, 92); }},
        {"auto-reward", [] { View::AutoRewardPopup::Show("Gold +5,000\nGems +20"); }},
    };
    for (const auto& [language, suffix] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Germany, "de"}}) {
        // Changed before the popups open, so each is built with the new language's texts.
        Model::LocaleManager::ChangeLanguage(language);
        for (const auto& [name, open] : popups) {
            SCOPED_TRACE(name);
            open();
            // Lets the opening animation end, so the picture shows the popup at rest.
            Frames(30);
            EXPECT_EQ(View::PopupManager::instance().PopupOpenCount(), 1);
            const std::filesystem::path file
                = ScreenshotFolder() / (std::string("valorkeep-") + name + "-" + suffix + ".png");
            Ui().Loop().SaveScreenshot(file);
            // Reads the file back, so a picture that was not written or cannot be decoded fails
            // the test.
            EXPECT_TRUE(TestSupport::Screenshot(file).Loaded());
            View::PopupManager::instance().CloseAllPopup();
            Frames(30);
        }
    }
}

} // namespace
} // namespace TownTests
