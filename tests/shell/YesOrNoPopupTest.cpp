/*
 * Puts the yes/no question popup through direct calls, screen taps and the back key, and checks
 * which of its two actions runs and when. Each action appends its name and the number of popups
 * open at that moment, so one comparison covers which action ran, how often, and whether the popup
 * had already left the count. The tests let the popup settle after asking and again after
 * answering, because an action runs only once the closing is over.
 */
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/shell/ShellFixture.h"

namespace {

using View::PopupManager;
using View::YesOrNoPopup;

// Where the buttons sit on the screen, in widget space.
constexpr float YesX = -150;
constexpr float NoX = 150;
constexpr float ButtonY = -118;

class YesOrNoPopupTest : public ShellTest::ShellFixture {
protected:
    YesOrNoPopup* ask(bool withCancel = true)
    {
        // Stays without a target when withCancel is false, so Show gets an empty function as its
        // cancel action.
        std::function<void()> cancel;
        if (withCancel) {
            cancel = [this] { answers.push_back("no:" + std::to_string(PopupManager::instance().PopupOpenCount())); };
        }
        return YesOrNoPopup::Show(
            "Leave?", [this] { answers.push_back("yes:" + std::to_string(PopupManager::instance().PopupOpenCount())); },
            cancel);
    }

    std::vector<std::string> answers;
};

TEST_F(YesOrNoPopupTest, EachAnswerRunsItsOwnActionOnceAfterThePopupHasGone)
{
    // Yes and No call the popup's own methods, while the Tap steps have to reach them through the
    // buttons on the screen.
    enum class Step { Yes, No, Back, TapYes, TapNo };
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::string answer;
    };
    // In the two-step cases the second step arrives while the popup is still closing, and the
    // first answer must win: "no, then yes" expects "no:0" alone.
    const std::vector<Case> cases{
        {"yes", {Step::TapYes}, "yes:0"},
        {"no", {Step::TapNo}, "no:0"},
        {"back key", {Step::Back}, "no:0"},
        {"double tap on yes", {Step::TapYes, Step::TapYes}, "yes:0"},
        {"yes, then back", {Step::Yes, Step::Back}, "yes:0"},
        {"yes, then no", {Step::TapYes, Step::TapNo}, "yes:0"},
        {"no, then yes", {Step::No, Step::Yes}, "no:0"},
        {"back twice", {Step::Back, Step::Back}, "no:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        YesOrNoPopup* popup = ask();
        ASSERT_NE(popup, nullptr);
        Settle();
        for (const Step step : c.steps) {
            switch (step) {
            case Step::Yes:
                popup->Confirm();
                break;
            case Step::No:
                popup->Cancel();
                break;
            case Step::Back:
                PopupManager::instance().AndroidBackKeyPopupCheck();
                break;
            case Step::TapYes:
                Ui().Tap(YesX, ButtonY);
                break;
            case Step::TapNo:
                Ui().Tap(NoX, ButtonY);
                break;
            }
            // Nothing runs while the popup is still closing.
            EXPECT_TRUE(answers.empty());
        }
        Settle();
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 0);
    }
}

TEST_F(YesOrNoPopupTest, TheBackKeyOnAQuestionWithoutCancelRunsNothing)
{
    YesOrNoPopup* popup = ask(false);
    ASSERT_NE(popup, nullptr);
    Settle();
    PopupManager::instance().AndroidBackKeyPopupCheck();
    Settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 0);
}

TEST_F(YesOrNoPopupTest, AQuestionAskedWhileAnotherPopupIsBeingMadeIsRefused)
{
    ASSERT_NE(PopupManager::instance().CreatePopup(PopupEnums::PopupType::YesOrNoPopup, PopupEnums::PopupAddType::Overlap),
        nullptr);
    Settle();
    // Not settled before the question is asked, so this popup is still being made at that point.
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::ConfirmPopup, PopupEnums::PopupAddType::Push);
    EXPECT_EQ(ask(), nullptr);
    Settle();
    // The popup made first and the ConfirmPopup; a refused question that still left a popup behind
    // would make it 3.
    EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 2);
}

TEST_F(YesOrNoPopupTest, TheMessageAndCaptionsShowInTheCurrentLanguage)
{
    YesOrNoPopup* popup = ask();
    Settle();
    EXPECT_EQ(popup->Message->Text(), "Leave?");
    Engine::GameObject* yes = View::PopupPrefabs::FindChild(popup->Owner(), "YesButton");
    Engine::GameObject* no = View::PopupPrefabs::FindChild(popup->Owner(), "NoButton");
    ASSERT_TRUE(yes != nullptr && no != nullptr);
    EXPECT_EQ(View::PopupPrefabs::FindLabel(*yes, "Caption")->Text(), "Yes");
    EXPECT_EQ(View::PopupPrefabs::FindLabel(*no, "Caption")->Text(), "No");
}

} // namespace
