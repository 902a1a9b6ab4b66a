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
#include "services/link/IReviewPopupsLink.h"
#include "services/link/ReviewLinks.h"
#include "services/view/ReviewViewController.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"

using View::ReviewViewController;

namespace {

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

// The popups as they would open, named in order.
class OpenedPopups final : public View::IReviewPopupsLink {
public:
    std::vector<std::string> opened;

    bool OpenQuestion() override { return open("question"); }
    bool OpenStoreQuestion() override { return open("store question"); }
    bool OpenThanks() override { return open("thanks"); }

private:
    bool open(const char* popup)
    {
        opened.emplace_back(popup);
        return true;
    }
    QMModel::LinkUse<View::IReviewPopupsLink, View::NullReviewPopupsLink> m_use{View::ReviewPopupsLink, *this};
};

// The town's review controller on a clock running twice as fast as real time, as the game's time scale may.
class ReviewPromptTest : public ::testing::Test {
protected:
    ReviewPromptTest()
    {
        Platform::Device::SetInstance(std::make_unique<StorePages>(storePages));
        Model::CommonStatus::Instance().ReviewInduce.SetValue(ReviewViewController::Asked);
        Engine::Time::SetTimeScale(2);
    }
    ~ReviewPromptTest() override
    {
        Engine::Time::SetTimeScale(1);
        Model::CommonStatus::Instance().Reset();
        Platform::Device::SetInstance(nullptr);
    }

    void StartController()
    {
        ReviewViewController::Build(Engine::SceneManager::GetActiveScene());
        engine.RunFrames(1);
    }
    // Real seconds of frames; the game's clock runs twice as fast.
    void RealSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 64)); }
    static int State() { return Model::CommonStatus::Instance().ReviewInduce.Value(); }
    static bool ControllerThere() { return Engine::FindObjectByName(ReviewViewController::ObjectName) != nullptr; }

    TestSupport::EngineHarness engine;
    std::vector<std::string> storePages;
    OpenedPopups popups;
    View::DungeonReviewLink dungeon;
};

} // namespace

TEST_F(ReviewPromptTest, TheQuestionComesThreeGameSecondsAfterTheFloorAndLaterAsksAgainAtTheNextOne)
{
    StartController();
    dungeon.ReviewPopup();
    RealSeconds(1.45);
    EXPECT_TRUE(popups.opened.empty());
    RealSeconds(0.1);
    EXPECT_EQ(popups.opened, std::vector<std::string>{"question"});
    EXPECT_EQ(State(), ReviewViewController::QuestionShown);

    ReviewViewController::QuestionAnswered(true);
    ReviewViewController::StoreQuestionAnswered(false);
    EXPECT_EQ(State(), ReviewViewController::QuestionShown);
    EXPECT_TRUE(storePages.empty());

    dungeon.ReviewPopup();
    RealSeconds(1.55);
    EXPECT_EQ(popups.opened, (std::vector<std::string>{"question", "store question", "question"}));
}

TEST_F(ReviewPromptTest, TheStorePageLeadsToTheThanksAGameSecondLaterAndThePromptNeverAsksAgain)
{
    StartController();
    dungeon.ReviewPopup();
    RealSeconds(1.55);
    ReviewViewController::QuestionAnswered(true);
    ReviewViewController::StoreQuestionAnswered(true);
    EXPECT_EQ(State(), ReviewViewController::StorePageOpened);
    EXPECT_EQ(storePages, std::vector<std::string>{"market://details?id=com.valorkeep.game"});

    RealSeconds(0.45);
    EXPECT_EQ(popups.opened.back(), "store question");
    RealSeconds(0.1);
    EXPECT_EQ(popups.opened.back(), "thanks");
    ReviewViewController::ThanksShown();
    engine.RunFrames(2);
    EXPECT_EQ(State(), ReviewViewController::Done);
    EXPECT_FALSE(ControllerThere());

    dungeon.ReviewPopup();
    RealSeconds(2);
    EXPECT_EQ(popups.opened.back(), "thanks");
}

TEST_F(ReviewPromptTest, ADeclinedPromptIsGoneAndAFinishedOneRemovesItselfAtTheNextStart)
{
    StartController();
    dungeon.ReviewPopup();
    RealSeconds(1.55);
    ReviewViewController::QuestionAnswered(false);
    engine.RunFrames(2);
    EXPECT_EQ(State(), ReviewViewController::Declined);
    EXPECT_FALSE(ControllerThere());
    // The floor asks, but no question comes.
    dungeon.ReviewPopup();
    RealSeconds(2);
    EXPECT_EQ(popups.opened, std::vector<std::string>{"question"});

    for (const int finished : {ReviewViewController::Declined, ReviewViewController::Done}) {
        Model::CommonStatus::Instance().ReviewInduce.SetValue(finished);
        StartController();
        engine.RunFrames(1);
        EXPECT_FALSE(ControllerThere());
        EXPECT_EQ(ReviewViewController::Instance(), nullptr);
    }
}

TEST_F(ReviewPromptTest, TheStorePageOpenedFromTheSettingsIsThankedOnTheSettingsObjectWhichStays)
{
    Engine::GameObject& settings = Engine::SceneManager::GetActiveScene().CreateObject("PreferencePopup");
    Model::CommonStatus::Instance().ReviewInduce.SetValue(ReviewViewController::StorePageOpened);
    View::ShellReviewLink().AddReviewFollowUp(settings);
    RealSeconds(0.55);
    EXPECT_EQ(popups.opened, std::vector<std::string>{"thanks"});
    ReviewViewController::ThanksShown();
    engine.RunFrames(2);
    EXPECT_EQ(Engine::FindObjectByName("PreferencePopup"), &settings);
    EXPECT_EQ(ReviewViewController::Instance(), nullptr);
}
