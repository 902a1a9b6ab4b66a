/*
 * Follows the review prompt from a cleared floor through its question, the store question and the
 * thanks, checking the popup on top and the state saved in the common status. A request from the
 * dungeon link starts a wait in the controller, and pressing a popup's button moves the saved
 * state on. That state decides whether a later floor asks again and whether the controller stays
 * in the scene. Because game time runs at double speed here, the tests also prove that the waits
 * are measured in game seconds.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "services/link/ReviewLinks.h"
#include "services/view/ReviewPopup1.h"
#include "services/view/ReviewPopup2.h"
#include "services/view/ReviewPopup3.h"
#include "services/view/ReviewViewController.h"
#include "services/view/ServicesPrefabs.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tests/support/FakeDevice.h"

using View::ReviewViewController;

namespace {

// Notes the store addresses instead of opening them. The list belongs to the fixture, so a test
// can read it although the device has been handed to the platform.
class StorePages final : public TestSupport::FakeDevice {
public:
    explicit StorePages(std::vector<std::string>& opened)
        : m_opened(opened)
    {
    }
    void OpenStoreLink(const std::string& address) override { m_opened.push_back(address); }

private:
    std::vector<std::string>& m_opened;
};

// The town's review controller on a clock running twice as fast as real time, as the game's time scale may, with its
// popups made from their templates on the popup stack.
class ReviewPromptTest : public HeroesTest::HeroPopupFixture {
protected:
    ReviewPromptTest()
    {
        View::ServicesPrefabs::Register();
        Platform::Device::SetInstance(std::make_unique<StorePages>(storePages));
        Model::CommonStatus::Instance().ReviewInduce.SetValue(ReviewViewController::Asked);
        Engine::Time::SetTimeScale(2);
    }
    ~ReviewPromptTest() override
    {
        // The time scale is global and would speed up the tests that follow.
        Engine::Time::SetTimeScale(1);
        Model::CommonStatus::Instance().Reset();
    }

    void StartController()
    {
        ReviewViewController::Build(Engine::SceneManager::GetActiveScene());
        Frames(1);
    }
    // Real seconds of frames; the game's clock runs twice as fast.
    void RealSeconds(double seconds) { Frames(static_cast<int>(seconds * 64)); }
    static int State() { return Model::CommonStatus::Instance().ReviewInduce.Value(); }
    static bool ControllerThere() { return Engine::FindObjectByName(ReviewViewController::ObjectName) != nullptr; }
    // The popup on top of the stack: "question", "store question", "thanks", or "" for none of those.
    static std::string Top()
    {
        // An empty stack needs no check of its own, since a dynamic_cast of a null pointer gives
        // null and the result is "".
        View::PopupBase* top = View::PopupManager::instance().TopPopup();
        if (dynamic_cast<View::ReviewPopup1*>(top) != nullptr) {
            return "question";
        }
        if (dynamic_cast<View::ReviewPopup2*>(top) != nullptr) {
            return "store question";
        }
        return dynamic_cast<Popup::ReviewPopup3*>(top) != nullptr ? "thanks" : "";
    }

    std::vector<std::string> storePages;
    View::DungeonReviewLink dungeon;
};

} // namespace

TEST_F(ReviewPromptTest, TheQuestionComesThreeGameSecondsAfterTheFloorAndLaterAsksAgainAtTheNextOne)
{
    StartController();
    dungeon.ReviewPopup();
    // Frames are cut to whole ones at 64 a second: 1.45 gives 92, which is 2.875 game seconds, and
    // the 0.1 below adds 6, which makes 3.06. The question therefore has to appear between the two
    // checks.
    RealSeconds(1.45);
    EXPECT_EQ(Top(), "");
    RealSeconds(0.1);
    EXPECT_EQ(Top(), "question");
    EXPECT_EQ(State(), ReviewViewController::QuestionShown);

    // The cast to a reference throws if another popup is on top, so a wrong popup fails the test
    // here.
    dynamic_cast<View::ReviewPopup1&>(*View::PopupManager::instance().TopPopup()).btnYes();
    Settle();
    EXPECT_EQ(Top(), "store question");
    dynamic_cast<View::ReviewPopup2&>(*View::PopupManager::instance().TopPopup()).btnNo();
    Settle();
    EXPECT_EQ(Top(), "");
    // Refusing at the store question does not decline the prompt: the state stays as it was, which
    // is why the next floor asks again.
    EXPECT_EQ(State(), ReviewViewController::QuestionShown);
    EXPECT_TRUE(storePages.empty());

    dungeon.ReviewPopup();
    RealSeconds(1.55);
    EXPECT_EQ(Top(), "question");
}

TEST_F(ReviewPromptTest, TheStorePageLeadsToTheThanksAGameSecondLaterAndThePromptNeverAsksAgain)
{
    StartController();
    dungeon.ReviewPopup();
    RealSeconds(1.55);
    dynamic_cast<View::ReviewPopup1&>(*View::PopupManager::instance().TopPopup()).btnYes();
    Settle();
    dynamic_cast<View::ReviewPopup2&>(*View::PopupManager::instance().TopPopup()).btnYes();
    // The answer counts once the popup has gone.
    Ui().RunUntil([] { return State() == ReviewViewController::StorePageOpened; });
    EXPECT_EQ(storePages, std::vector<std::string>{"market://details?id=com.valorkeep.game"});

    // Counted from the frame in which the state changed: 28 frames are 0.875 game seconds, and 6
    // more make 1.06, just past the one second of waiting.
    RealSeconds(0.45);
    EXPECT_NE(Top(), "thanks");
    RealSeconds(0.1);
    ASSERT_EQ(Top(), "thanks");
    Frames(2);
    EXPECT_EQ(State(), ReviewViewController::Done) << "the thanks, once shown, ends the prompt";
    EXPECT_FALSE(ControllerThere());
    dynamic_cast<Popup::ReviewPopup3&>(*View::PopupManager::instance().TopPopup()).btnOk();
    Settle();

    dungeon.ReviewPopup();
    // Four game seconds, well past the three after which a question would have come.
    RealSeconds(2);
    EXPECT_EQ(Top(), "");
}

TEST_F(ReviewPromptTest, ADeclinedPromptIsGoneAndAFinishedOneRemovesItselfAtTheNextStart)
{
    StartController();
    dungeon.ReviewPopup();
    RealSeconds(1.55);
    dynamic_cast<View::ReviewPopup1&>(*View::PopupManager::instance().TopPopup()).btnNo();
    Settle();
    EXPECT_EQ(State(), ReviewViewController::Declined);
    EXPECT_FALSE(ControllerThere());
    // The floor asks, but no question comes.
    dungeon.ReviewPopup();
    RealSeconds(2);
    EXPECT_EQ(Top(), "");

    // Either final state makes a newly built controller remove itself within the first frames, and
    // its instance pointer must be cleared with it.
    for (const int finished : {ReviewViewController::Declined, ReviewViewController::Done}) {
        Model::CommonStatus::Instance().ReviewInduce.SetValue(finished);
        StartController();
        Frames(1);
        EXPECT_FALSE(ControllerThere());
        EXPECT_EQ(ReviewViewController::Instance(), nullptr);
    }
}

TEST_F(ReviewPromptTest, TheStorePageOpenedFromTheSettingsIsThankedOnTheSettingsObjectWhichStays)
{
    Engine::GameObject& settings = Engine::SceneManager::GetActiveScene().CreateObject("PreferencePopup");
    Model::CommonStatus::Instance().ReviewInduce.SetValue(ReviewViewController::StorePageOpened);
    // No controller is built here; the follow-up is put on the given object. Once the thanks has
    // been shown only the follow-up goes, as removing the whole object would take the settings
    // popup with it.
    View::ShellReviewLink().AddReviewFollowUp(settings);
    RealSeconds(0.55);
    EXPECT_EQ(Top(), "thanks");
    Frames(2);
    EXPECT_EQ(Engine::FindObjectByName("PreferencePopup"), &settings);
    EXPECT_EQ(ReviewViewController::Instance(), nullptr);
}
