/*
 * Drives the town's reward views with simulated taps and frames, then checks the wallet, the
 * buttons and the open popups. Tests that need earnings call awayFor, which sets the time away and
 * a fake income and starts the rewards model again; the frames that follow let the views catch up.
 * The payment balloon test needs neither and works on the town strip alone. The status and the
 * model are process-wide, so the fixture sets the tutorial state before it builds the views.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/LocaleManager.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseGrid.h"
#include "shell/popup/PopupManager.h"
#include "tests/support/Screenshot.h"
#include "tests/town/TownLinkFakes.h"
#include "tests/town/TownViewFixture.h"
#include "town/AutoRewardsModel.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/AutoRewards.h"
#include "town/view/HeroPayment.h"
#include "town/view/OfflineRewardPopup.h"
#include "town/view/TownStrip.h"

namespace TownTests {
namespace {

using Model::AutoRewardsModel;
using Model::CommonStatus;
using PopupEnums::PopupType;

// The town's reward buttons and popups over a town whose tutorial is over, with the popups shown by the town's reward
// view, as in the game.
class RewardViewsTest : public TownViewFixture {
protected:
    void SetUp() override
    {
        TownViewFixture::SetUp();
        CommonStatus::Instance().SetTutorialState(CommonStatus::TutorialFinishedState);
        View::AutoRewards::Build(Engine::SceneManager::GetActiveScene());
    }

    void TearDown() override
    {
        // The fake income goes first, while the engine that the base class destroys is still
        // there.
        income.reset();
        TownViewFixture::TearDown();
    }

    // Time away and income are both in place before Start runs. The old fake is dropped first
    // because a plain assignment would build the new one while the old one still lived. A test may
    // call this again to begin another absence.
    void awayFor(int minutes, double goldPerSecond, double famePerSecond)
    {
        CommonStatus::Instance().OfflineSpendTime.SetValue(minutes);
        income.reset();
        income = std::make_unique<TownTests::FakeTownIncome>(goldPerSecond, famePerSecond);
        AutoRewardsModel::Instance().Start();
    }

    std::unique_ptr<TownTests::FakeTownIncome> income;

    // Valid only once SetUp has built the view, as the lookup result is dereferenced directly.
    static View::AutoRewards& rewards() { return *Engine::FindObjectOfType<View::AutoRewards>(); }

    // Presses the middle of the widget's world rectangle, so the press takes the same way through
    // the UI as a player's. The object must carry a Widget.
    void tap(Engine::GameObject& object)
    {
        const UI::Rect area = object.GetComponent<UI::Widget>()->WorldRect();
        Ui().Tap((area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2);
    }

    // A popup that is closing can still be in the manager's list, so it is left out and counts as
    // gone.
    static std::vector<View::PopupBase*> open(PopupType type)
    {
        std::vector<View::PopupBase*> found;
        for (View::PopupBase* popup : View::PopupManager::instance().OpenPopups()) {
            if (popup->ePopupType == type && !popup->IsClosing()) {
                found.push_back(popup);
            }
        }
        return found;
    }
};

TEST_F(RewardViewsTest, TheEarningsButtonPaysOnceAndThePopupShowsWhatWasPaid)
{
    CommonStatus& common = CommonStatus::Instance();
    common.Gold.SetValue(100);
    common.Fame.SetValue(0);
    // The 600 minutes pay 2,400 times each per-second rate, four seconds of income for a minute
    // away: 1234.5 × 2,400 = 2,962,800 gold and 0.26 × 2,400 = 624 fame. The 100 gold set before
    // tells a payment added to the wallet from one that replaces it.
    awayFor(600, 1234.5, 0.26);
    Frames(2);
    Engine::GameObject& earnings = *rewards().OfflineRewardButton;
    ASSERT_TRUE(earnings.ActiveInHierarchy());
    EXPECT_FALSE(rewards().AutoRewardButton->ActiveInHierarchy());

    tap(earnings);
    // A second press that reaches the view before it redraws pays nothing more.
    rewards().ApplyOfflineReward();
    Frames(30);

    EXPECT_EQ(common.Gold.Value(), 100 + 2'962'800);
    EXPECT_EQ(common.Fame.Value(), 624);
    EXPECT_EQ(common.OfflineSpendTime.Value(), 0);
    EXPECT_FALSE(earnings.ActiveInHierarchy());
    const std::vector<View::PopupBase*> shown = open(PopupType::OfflineRewardPopup);
    ASSERT_EQ(shown.size(), 1u);
    auto& popup = *static_cast<View::OfflineRewardPopup*>(shown.front());
    EXPECT_EQ(popup.Gold->Text(), "2,962,800");
    EXPECT_EQ(popup.Fame->Text(), "624");

    // Collecting only closes the popup: the gold was paid at the first tap and must not change
    // again.
    tap(*Engine::FindObjectByName("CollectButton"));
    Frames(30);
    EXPECT_TRUE(open(PopupType::OfflineRewardPopup).empty());
    EXPECT_EQ(common.Gold.Value(), 100 + 2'962'800);
}

TEST_F(RewardViewsTest, NoEarningsButtonWithoutTimeAwayOrDuringTheTutorial)
{
    awayFor(0, 10, 10);
    Frames(2);
    EXPECT_FALSE(rewards().OfflineRewardButton->ActiveInHierarchy());

    // This time there are 30 minutes and an income to pay, so the tutorial state alone keeps the
    // button hidden.
    CommonStatus::Instance().SetTutorialState(5);
    awayFor(30, 10, 10);
    Frames(2);
    EXPECT_FALSE(rewards().OfflineRewardButton->ActiveInHierarchy());
}

TEST_F(RewardViewsTest, APaymentBalloonShowsItsAmountRisesAndRemovesItself)
{
    BuildTown();
    Engine::Transform& strip = *View::TownStrip::Instance()->Grid->GetTransform().Parent();
    View::HeroPayment& balloon = View::HeroPayment::Show(strip, {500, -300, 0}, 1234, View::HeroPayment::FameIcon);
    // The balloon removes itself, which leaves the plain reference dangling, so the weak one is
    // asked first. It must be alive after 30 frames and gone after Seconds * 60 more, counting 60
    // frames to a second.
    const Engine::WeakRef<View::HeroPayment> alive(&balloon);
    EXPECT_EQ(balloon.Gold->Text(), "1234");
    EXPECT_EQ(balloon.Icon->SpriteName(), View::HeroPayment::FameIcon);
    Frames(30);
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_GT(balloon.GetTransform().LocalPosition().y, -300);
    Frames(static_cast<int>(View::HeroPayment::Seconds * 60));
    EXPECT_EQ(alive.Get(), nullptr);
}

// Writes both popups over the town, its panels and a payment balloon, in English and Korean, for a look at 1:1.
TEST_F(RewardViewsTest, ScreenshotsInTwoLanguages)
{
    BuildTown();
    CommonStatus::Instance().Gold.SetValue(45210);
    for (const auto& [language, name] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
        Model::LocaleManager::ChangeLanguage(language);
        awayFor(185, 31.4, 0.5);
        Engine::Transform& strip = *View::TownStrip::Instance()->Grid->GetTransform().Parent();
        View::HeroPayment::Show(strip, {1000, -420, 0}, 380);
        Frames(12);
        const std::filesystem::path buttons
            = ScreenshotFolder() / (std::string("valorkeep-reward-buttons-") + name + ".png");
        Ui().Loop().SaveScreenshot(buttons);

        // Pays through the model instead of a tap; the popup still opens, because the reward view
        // shows it.
        AutoRewardsModel::Instance().ApplyOfflineReward();
        Frames(30);
        const std::filesystem::path offline
            = ScreenshotFolder() / (std::string("valorkeep-offline-reward-") + name + ".png");
        Ui().Loop().SaveScreenshot(offline);
        EXPECT_TRUE(TestSupport::Screenshot(offline).Loaded());
        // The frames after closing let the popup leave before the next picture is taken.
        View::PopupManager::instance().CloseAllPopup();
        Frames(30);

        ASSERT_NE(
            View::AutoRewardPopup::Show(std::string(name) == "en" ? "Gold +5,000\nGems +20" : "골드 +5,000\n보석 +20"),
            nullptr);
        Frames(30);
        ASSERT_EQ(open(PopupType::AutoRewardPopup).size(), 1u);
        const std::filesystem::path server
            = ScreenshotFolder() / (std::string("valorkeep-auto-reward-") + name + ".png");
        Ui().Loop().SaveScreenshot(server);
        View::PopupManager::instance().CloseAllPopup();
        Frames(30);
    }
}

} // namespace
} // namespace TownTests
