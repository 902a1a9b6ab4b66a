/*
 * Drives the town's panels through their public methods, without the town strip under them, and
 * checks widgets, models and hooks afterwards. The fixture builds the panels over a new town and
 * keeps plain pointers to the three panel instances. Most tests change a model or a fake, run a
 * few frames so that the panels read the change, then look at labels, visibility and button
 * states. Because models, popups and the time scale are shared by the whole process, the fixture
 * resets them around each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "shell/popup/ExamplePopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeShellLinks.h"
#include "tests/support/UiHarness.h"
#include "tests/town/TownFixture.h"
#include "tests/town/TownLinkFakes.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/HeroHappinessIndicator.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/IndicateArrow.h"
#include "town/panel/ResourcePanel.h"
#include "town/panel/ToggleButton.h"
#include "town/panel/TownPanels.h"

namespace {

using PopupEnums::PopupType;
using View::ControllPanel;
using View::HeroHappinessIndicator;
using View::InGamePanel;
using View::ResourcePanel;

// Builder for a prefab with just a panel and a bare popup. Registered under the purchase popup's
// path, it lets a test see which popup type opened without building the real contents.
void examplePopup(Engine::GameObject& root)
{
    root.AddComponent<UI::Panel>();
    root.AddComponent<View::ExamplePopup>();
}

// The town panels over a new town, with the packaged texts in English; the panels' hooks as the test sets them.
class TownPanelsTest : public TownTests::TownFixture {
protected:
    // Base set-up comes first for the new town's records; the steps after it replace the engine
    // and build the panels on those records. Preferences and device are in place before the new
    // harness starts, and the texts are loaded before any panel can ask for one.
    void SetUp() override
    {
        TownFixture::SetUp();
        // The plain engine goes before the UI harness is made, so the two are not alive together.
        engine.reset();
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        // The panels need the widget toolkit: this fixture's engine replaces the town's plain one.
        uiHarness = std::make_unique<TestSupport::UiHarness>();
        ui = uiHarness.get();
        Model::TextManager::Reset();
        Model::TextManager::Instance().LoadScript(1);
        Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
        // Set before the panels are built, so they start at this state. It is also one of the
        // steps at which the buy button opens the store purchase, as tested below.
        Model::CommonStatus::Instance().SetTutorialState(21);
        View::BuildTownPanels(Engine::SceneManager::GetActiveScene());
        ui->RunFrames(2);
        // The panels belong to the scene; these pointers only borrow them and hold until the
        // harness is gone.
        controls = ControllPanel::Instance();
        wallet = ResourcePanel::Instance();
        strip = InGamePanel::Instance();
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the three pointers without checking them again.
        ASSERT_NE(controls, nullptr);
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(strip, nullptr);
    }
    // Popups are closed while their engine still runs, and the harness is dropped only after the
    // base class has put the town's hooks back. Device and preferences go last, since the engine
    // may use them until then.
    void TearDown() override
    {
        View::PopupManager::instance().CloseAllPopup();
        // The store switch test stops time. Resetting the scale here covers a test that ends early
        // while time stands still.
        Engine::Time::SetTimeScale(1);
        Model::TextManager::Reset();
        TownFixture::TearDown();
        uiHarness.reset();
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }

    static Model::CommonStatus& status() { return Model::CommonStatus::Instance(); }
    HeroHappinessIndicator& indicator() { return *wallet->DecorationPointIndicator; }
    // Gives NumberOfPopup when nothing is open, so a comparison with a real popup type simply
    // fails instead of reading a null popup.
    PopupType topPopup() const
    {
        View::PopupBase* top = View::PopupManager::instance().TopPopup();
        return top != nullptr ? top->ePopupType : PopupType::NumberOfPopup;
    }

    // Owned here rather than in the base class's engine pointer, which stays empty after the
    // set-up. The raw pointer below is a shorthand for the same object.
    std::unique_ptr<TestSupport::UiHarness> uiHarness;
    TestSupport::UiHarness* ui = nullptr;
    ControllPanel* controls = nullptr;
    ResourcePanel* wallet = nullptr;
    InGamePanel* strip = nullptr;
    // Built with the fixture and after the base class's links, so the hook is in place before the
    // panels first ask for a growth rate.
    TownTests::FakeTownHeroes heroes;
    TestSupport::FakeShellRankings rankings;
};

TEST_F(TownPanelsTest, CountersShowTheWalletWithGroupSeparators)
{
    // The values cover no separator, one digit, and a number too large for 32 bits, so a counter
    // that narrowed the amount would show.
    struct Case {
        std::int64_t value;
        const char* shown;
    };
    for (const Case& c :
        {Case{0, "0"}, Case{7, "7"}, Case{1234567, "1,234,567"}, Case{1000000000000, "1,000,000,000,000"}}) {
        status().Gold.SetValue(c.value);
        status().Fame.SetValue(c.value);
        status().MagicStone.SetValue(c.value);
        status().SoulStone.SetValue(c.value);
        // Eight frames of 1/64 s make 0.125 s, just past the tenth of a second a counter waits
        // between rewrites. With fewer frames the labels could still show the previous case.
        ui->RunFrames(8);
        for (UI::Label* label :
            {wallet->GoldLabel, wallet->FameLabel, wallet->MagicStoneLabel, wallet->SoulStoneLabel}) {
            EXPECT_EQ(label->Text(), c.shown) << c.value;
        }
    }
}

TEST_F(TownPanelsTest, CountersAreRewrittenAtMostEveryTenthOfASecondAndOnlyOnAChange)
{
    std::vector<long> rewrites;
    for (int frame = 0; frame < 64; ++frame) {
        // Gold changes on every frame, so only the waiting time can hold a rewrite back. The
        // frame's number is kept whenever the text differs afterwards.
        status().Gold.Add(1);
        const std::string before = wallet->GoldLabel->Text();
        ui->RunFrames(1);
        if (wallet->GoldLabel->Text() != before) {
            rewrites.push_back(frame);
        }
    }
    // A second of 1/64 s frames: a rewrite once more than 0.1 s has gathered, so every seventh frame.
    ASSERT_GE(rewrites.size(), 8u);
    // Six frames gather 6/64 = 0.094 s, which is too little; seven gather 0.109 s. Two rewrites
    // less than seven frames apart would mean the wait was cut short.
    for (std::size_t i = 1; i < rewrites.size(); ++i) {
        EXPECT_GE(rewrites[i] - rewrites[i - 1], 7);
    }

    // An unchanged wallet leaves even a label someone else wrote on alone.
    wallet->FameLabel->SetText("scribbled");
    // Twenty frames are about 0.31 s, enough for two rewrites if the counter wrote without
    // comparing the amounts first.
    ui->RunFrames(20);
    EXPECT_EQ(wallet->FameLabel->Text(), "scribbled");
}

TEST_F(TownPanelsTest, TheGrowthIndicatorShowsPercentAndABarThatNeverGoesNegative)
{
    // The expected width is 300 times the rate, less 6, cut to a whole number and held at zero. So
    // 0.999 gives 299.7 - 6 = 293, 0.5 gives 150 - 6 = 144, and 0.01 gives 3 - 6, which becomes 0.
    // The percent is cut as well, not rounded: 0.999 reads 99%. At a rate of zero the bar is
    // hidden altogether.
    struct Case {
        float rate;
        const char* percent;
        bool barShown;
        int barWidth;
    };
    // The bar's full width is the indicator's own, 300; it stops 6 short.
    for (const Case& c : {Case{0.999f, "99%", true, 293}, Case{1, "100%", true, 294}, Case{0.5f, "50%", true, 144},
             Case{0.01f, "1%", true, 0}, Case{0, "0%", false, 0}}) {
        heroes.growth = c.rate;
        ui->RunFrames(2);
        EXPECT_EQ(indicator().progress->Owner().ActiveSelf(), c.barShown) << c.rate;
        // A hidden bar's width means nothing to the player, so it is left unchecked.
        if (c.barShown) {
            EXPECT_EQ(indicator().progress->Width(), c.barWidth) << c.rate;
        }
        // The label alternates between the scores and the percent every 10 s of wall clock.
        if (!indicator().IsProgressMode()) {
            ui->Clock().AdvanceMilliseconds(10000);
            ui->RunFrames(1);
        }
        ASSERT_TRUE(indicator().IsProgressMode());
        EXPECT_EQ(indicator().label->Text(), c.percent);
    }
    // The mode holds for the full ten seconds: after nine the percent still stands, and the tenth
    // brings back the scores, decoration before build.
    ui->Clock().AdvanceMilliseconds(9000);
    ui->RunFrames(1);
    EXPECT_TRUE(indicator().IsProgressMode());
    ui->Clock().AdvanceMilliseconds(1000);
    ui->RunFrames(1);
    EXPECT_FALSE(indicator().IsProgressMode());
    const int build = Model::LandStoreModel::Instance().BuildScore();
    const int decoration = Model::DecorationModel::Instance().DecorationScore();
    EXPECT_EQ(indicator().label->Text(), std::to_string(decoration) + "/" + std::to_string(build));
}

TEST_F(TownPanelsTest, TheDecorationWarningShowsOnlyWhenAskedAndTheScoreIsShort)
{
    // A new town's scores are level: nothing to warn of, even when asked.
    ASSERT_EQ(Model::DecorationModel::Instance().DecorationScore(), Model::LandStoreModel::Instance().BuildScore());
    // Asking for the warning is not enough by itself; the panel compares the scores too.
    wallet->NotiNotEnoughIfNeeded(true);
    EXPECT_FALSE(indicator().NotEnoughLabel->ActiveSelf());
    EXPECT_EQ(indicator().m_Sprite->SpriteName(), HeroHappinessIndicator::HappySprite);

    PutFinishedStore(3);
    // The finished store counts towards the build score once the score is worked out again, which
    // puts decoration behind.
    Model::LandStoreModel::Instance().CalculateBuildScore();
    ASSERT_LT(Model::DecorationModel::Instance().DecorationScore(), Model::LandStoreModel::Instance().BuildScore());
    wallet->NotiNotEnoughIfNeeded(true);
    EXPECT_TRUE(indicator().NotEnoughLabel->ActiveSelf());
    EXPECT_EQ(indicator().m_Sprite->SpriteName(), HeroHappinessIndicator::WarningSprite);
    // The score is still short here, so this shows that withdrawing the request clears the label
    // and the sprite by itself.
    wallet->NotiNotEnoughIfNeeded(false);
    EXPECT_FALSE(indicator().NotEnoughLabel->ActiveSelf());
    EXPECT_EQ(indicator().m_Sprite->SpriteName(), HeroHappinessIndicator::HappySprite);
}

TEST_F(TownPanelsTest, AnEditHidesTheButtonsAndEndsThroughTheCompleteButtonOrTheBackKey)
{
    // Counts the edit's callbacks over both rounds, so a round that called back twice, or not at
    // all, fails the check against way + 1.
    int completed = 0;
    // With no edit running the back key is not taken, which leaves it to whoever handles it next.
    EXPECT_FALSE(ControllPanel::BackKey());
    for (int way = 0; way < 2; ++way) {
        controls->EditStart([&completed] { ++completed; });
        EXPECT_TRUE(controls->isEditingOrPlacing());
        EXPECT_FALSE(controls->DecoButton->ActiveSelf());
        EXPECT_FALSE(controls->TopControlButtons.front()->ActiveSelf());
        EXPECT_TRUE(controls->CompleteButton->ActiveSelf());
        EXPECT_FALSE(controls->LandBuyButton->IsButtonEnabled());
        // The café stays out of the edit's way.
        EXPECT_TRUE(controls->CafeButton->ActiveSelf());
        if (way == 0) {
            controls->EditComplete();
        } else {
            // The back key ends the edit just as the complete button does, callback included, and
            // reports that it was used.
            EXPECT_TRUE(ControllPanel::BackKey());
        }
        EXPECT_EQ(completed, way + 1);
        EXPECT_FALSE(controls->isEditingOrPlacing());
        EXPECT_TRUE(controls->DecoButton->ActiveSelf());
        EXPECT_FALSE(controls->CompleteButton->ActiveSelf());
        EXPECT_TRUE(controls->LandBuyButton->IsButtonEnabled());
    }

    // A cancelled edit ends without its callback: the count stays at 2, and the back key is free
    // again.
    controls->EditStart([&completed] { ++completed; });
    controls->EditCancel();
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(controls->isEditingOrPlacing());
    EXPECT_FALSE(ControllPanel::BackKey());
}

TEST_F(TownPanelsTest, DuringTheTutorialTheCompleteButtonIsLeftAlone)
{
    // Running from the start, and installed until the end of this test.
    const TownTests::FakeTownTutorial tutorial;
    controls->setButtonsActive(false);
    EXPECT_FALSE(controls->CompleteButton->ActiveSelf());
    EXPECT_FALSE(controls->EditButton->ActiveSelf());
    // Outside the tutorial, ending an edit hides this button. Showing it by hand first proves that
    // the call below does not touch it, just as the call above did not show it.
    controls->CompleteButton->SetActive(true);
    controls->setButtonsActive(true);
    EXPECT_TRUE(controls->CompleteButton->ActiveSelf());
}

TEST_F(TownPanelsTest, FoldingSlidesTheSideButtonsOutAndBack)
{
    Engine::GameObject& side = *controls->ControllButtons.front();
    // Kept to check that unfolding returns the button to exactly where it began, with no drift.
    const Engine::Vector3 home = side.GetTransform().LocalPosition();
    controls->FlipButtons();
    // Twelve frames, about 0.19 s, let the slide and the fade finish, so the end values can be
    // compared exactly.
    ui->RunFrames(12);
    EXPECT_FALSE(ControllPanel::ButtonShowing());
    // The fold distance is the button's final local x, not an offset added to its old place. The
    // top buttons fade out instead of sliding.
    EXPECT_EQ(side.GetTransform().LocalPosition().x, ControllPanel::FoldDistance);
    EXPECT_FLOAT_EQ(controls->TopControlButtons.front()->GetComponent<UI::Sprite>()->FinalAlpha(), 0);
    controls->FlipButtons();
    ui->RunFrames(12);
    EXPECT_TRUE(ControllPanel::ButtonShowing());
    EXPECT_EQ(side.GetTransform().LocalPosition(), home);
    EXPECT_FLOAT_EQ(controls->TopControlButtons.front()->GetComponent<UI::Sprite>()->FinalAlpha(), 1);
    // The dungeon rank badge steps aside while folded.
    EXPECT_EQ(rankings.badge, (std::vector<bool>{false, true}));
}

TEST_F(TownPanelsTest, TheTowerOpensFromNormalFloorNine)
{
    // Floors 8 and 9 sit on either side of the limit, and 40 shows that it has no upper end
    // nearby. Each round has its own fake, so its count starts at zero.
    for (const auto& [floor, opens] : {std::pair{8, 0}, std::pair{9, 1}, std::pair{40, 1}}) {
        const TownTests::FakeTownTower tower;
        Model::CommonStatus::DungeonFloor(0)->SetValue(floor);
        controls->BattleTower();
        EXPECT_EQ(tower.shown, opens) << floor;
    }
}

TEST_F(TownPanelsTest, TheDailyMissionBadgeFollowsTheMissions)
{
    TownTests::FakeTownDailyMissions missions;
    missions.notice = true;
    // Nothing tells the panel about the change; it asks the missions again as frames run.
    ui->RunFrames(2);
    EXPECT_TRUE(controls->DailyMissionNoti->ActiveSelf());
    missions.notice = false;
    ui->RunFrames(2);
    EXPECT_FALSE(controls->DailyMissionNoti->ActiveSelf());
}

TEST_F(TownPanelsTest, TheBuyButtonOpensTheStorePurchaseOnlyAtItsTutorialSteps)
{
    Engine::Resources::RegisterPrefab(PopupEnums::PopupPath(PopupType::PurchaseStorePopup), examplePopup);
    // Step 6 refuses right after step 5 allows, so the rule is a choice of steps and not a lower
    // bound. Step 0 is refused too.
    for (const auto& [step, opens] :
        {std::pair{5, true}, std::pair{6, false}, std::pair{14, true}, std::pair{0, false}, std::pair{21, true}}) {
        status().SetTutorialState(step);
        strip->btnBuyLand();
        EXPECT_EQ(topPopup() == PopupType::PurchaseStorePopup, opens) << step;
        // The popup is closed and given thirty frames to go, or the next step would find it still
        // on top and count it as its own.
        View::PopupManager::instance().CloseAllPopup();
        ui->RunFrames(30);
    }
}

TEST_F(TownPanelsTest, TheStoreSwitchStopsTheTownAndLeavingItRestoresTimeAndClearsTheMarks)
{
    // One method both enters and leaves the mode, so the second call below is the way out.
    strip->SwitchStorePosition();
    EXPECT_TRUE(Model::LandStoreModel::Instance().IsSwitchMode());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // Marks land 0 as picked for a switch, so that leaving the mode has something to clear.
    lands.ChangeAndTestSwitchStatus(0);
    ASSERT_TRUE(lands.isSwitchStatus(0));
    strip->SwitchStorePosition();
    EXPECT_FALSE(Model::LandStoreModel::Instance().IsSwitchMode());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(lands.isSwitchStatus(0));
}

TEST_F(TownPanelsTest, TheScrollLockDisablesTheScrollButtons)
{
    // Each call flips the lock. The label shows while scrolling is free and is hidden while it is
    // locked.
    strip->ScrollLock();
    EXPECT_TRUE(strip->IsScrollLocked());
    EXPECT_FALSE(strip->ScrollLockLabel->ActiveSelf());
    EXPECT_FALSE(strip->ScrollToEndButton->IsButtonEnabled());
    EXPECT_EQ(strip->ScrollToFrontButton->CurrentState(), UI::Button::State::Disabled);
    strip->ScrollLock();
    EXPECT_TRUE(strip->ScrollLockLabel->ActiveSelf());
    EXPECT_TRUE(strip->ScrollToEndButton->IsButtonEnabled());
    EXPECT_EQ(strip->ScrollToFrontButton->CurrentState(), UI::Button::State::Normal);
}

TEST_F(TownPanelsTest, AToggleButtonShowsItsStateAndReportsTheNewOne)
{
    Engine::GameObject& object = ui->Object("toggle");
    auto& toggle = object.AddComponent<View::ToggleButton>();
    toggle.On = &ui->Object("on", &object);
    toggle.Off = &ui->Object("off", &object);
    std::vector<bool> seen;
    // Set before the first Toggle on purpose: the list at the end holds just the two touches,
    // which proves that Toggle changes the picture without reporting.
    toggle.SetCallback([&seen](bool on) { seen.push_back(on); });
    toggle.Toggle(false);
    EXPECT_FALSE(toggle.On->ActiveSelf());
    EXPECT_TRUE(toggle.Off->ActiveSelf());
    // Each touch flips the state and reports the new one: off to on gives true, then on to off
    // gives false.
    toggle.Touch();
    toggle.Touch();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.On->ActiveSelf());
}

TEST_F(TownPanelsTest, TheHintArrowGoesOnceTheTownIsScrolled)
{
    Engine::GameObject& view = ui->Object("town");
    // Starts away from zero, so the arrow has to compare with the place where it found the view,
    // not with the origin.
    view.GetTransform().SetLocalPosition({-40, 0, 0});
    ui->Object("arrow").AddComponent<View::IndicateArrow>().ScrollView = &view.GetTransform();
    ui->RunFrames(3);
    // A vertical move alone leaves the arrow up; the single unit to the left further down removes
    // it.
    view.GetTransform().SetLocalPosition({-40, 25, 0});
    ui->RunFrames(2);
    EXPECT_NE(Engine::FindObjectByName("arrow"), nullptr);
    view.GetTransform().SetLocalPosition({-41, 25, 0});
    ui->RunFrames(2);
    EXPECT_EQ(Engine::FindObjectByName("arrow"), nullptr);
}

} // namespace
