/*
 * Checks what the game's links do inside the loaded town: showing texts by their keys, saving a
 * new player id, blocking the store breaking and hiding the captain, and restarting the idle
 * clock. The tests call an entry point directly and then read the outcome from the singletons the
 * town shares, running frames by hand where time has to pass.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/ObjectsStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/ui/Label.h"
#include "framework/link/IPopupLink.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/Util.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/Director.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/PopupManager.h"
#include "tests/app/RealTown.h"
#include "town/StoreBrakerModel.h"
#include "town/panel/InGamePanel.h"

namespace {

using ShellLinksTest = AppTest::RealTown;

} // namespace

TEST_F(ShellLinksTest, TheSaveManagersToastsAndQuestionsShowTheTextsOfTheirKeys)
{
    QMModel::PopupLink->ShowToast("CloudSaveStart");
    Ui().RunFrames(2);
    ASSERT_NE(View::ToastMessage::Instance(), nullptr);
    EXPECT_EQ(View::ToastMessage::Instance()->Message->Text(), Model::TextManager::Instance().Get("CloudSaveStart"));

    // The count is compared with this one, so popups already open in the town don't matter.
    const int open = View::PopupManager::instance().PopupOpenCount();
    EXPECT_TRUE(QMModel::PopupLink->AskYesOrNo(
        "AreYouSureQuitGame", [] {}, [] {}));
    EXPECT_EQ(View::PopupManager::instance().PopupOpenCount(), open + 1);
    // A key the text table lacks asks nothing, and says so.
    EXPECT_FALSE(QMModel::PopupLink->AskYesOrNo(
        "NoSuchQuestion", [] {}, [] {}));
}

TEST_F(ShellLinksTest, ANewPlayerIdIsKeptInTheSavedRecordAndSavedAtOnce)
{
    const std::filesystem::path saveFile = DataDir() / QMModel::SaveFiles::SaveFileName;
    // A save may be there already; with it gone, the file found below was written during SetUUID,
    // as no frame runs in between.
    std::filesystem::remove(saveFile);
    QMModel::Util::SetUUID("player-from-the-server");
    EXPECT_EQ(QMModel::Util::GetUniqueID(), "player-from-the-server");
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

TEST_F(ShellLinksTest, LeavingTheTownStopsItsStoreBreakingAndHidesTheCaptainUntilTheReturn)
{
    auto* captain = dynamic_cast<View::SuperHeroObject*>(Model::ObjectsStatus::Instance().SuperHero);
    ASSERT_NE(captain, nullptr);
    Director* director = Director::Find();
    ASSERT_NE(director, nullptr);
    Model::StoreBrakerModel& breaker = Model::StoreBrakerModel::Instance();

    // True leaves the town and false returns to it; both must take effect within the call, since
    // no frame runs before the checks.
    director->ExitTown(true);
    EXPECT_FALSE(captain->Owner().ActiveSelf());
    EXPECT_TRUE(breaker.BlockedTimeSpend());
    director->ExitTown(false);
    EXPECT_TRUE(captain->Owner().ActiveSelf());
    EXPECT_FALSE(breaker.BlockedTimeSpend());
}

TEST_F(ShellLinksTest, ATouchOnTheTownRestartsTheIdleStoreBreakingClock)
{
    Model::StoreBrakerModel& breaker = Model::StoreBrakerModel::Instance();
    Ui().RunFrames(60);
    // The clock must have run up first, or the zero after the touch would prove nothing.
    ASSERT_GT(breaker.NoTouchSpendTime(), 0.5f);
    View::InGamePanel::Instance()->GameScrollView->OnPress(true);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
}
