/*
 * Steps the toast queue, the lost-preferences notice and the black screen fade frame by frame and
 * reads their live widgets. Toast requests go into static state of ToastMessage while an object in
 * the scene displays them, so a test usually makes that object first and then counts frames. The
 * fade tests note which actions ran, in order. Prefabs are registered before they are
 * instantiated, and game time must run for a toast to end.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/text/TextManager.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/prefs/MemoryPreferences.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/overlay/UnkeptPreferencesNotice.h"
#include "tests/shell/ShellFixture.h"

namespace {

using View::ScreenChanger;
using View::ToastMessage;

class ToastTest : public ShellTest::ShellFixture {
protected:
    ToastTest() { ToastMessage::RegisterPrefab(); }
    ~ToastTest() override
    {
        // The queue lives for the whole run; leave it empty for the next test.
        while (ToastMessage::Instance() != nullptr
            && (ToastMessage::IsShowing() || !ToastMessage::PendingMessages().empty())) {
            // Game time has to run here: a showing toast never ends while the time scale is 0, and
            // this loop would not end either.
            Frames(60);
        }
    }

    ToastMessage& makeToast()
    {
        ToastMessage& toast
            = *Engine::Resources::LoadPrefab(ToastMessage::PrefabPath)->Instantiate().GetComponent<ToastMessage>();
        Frames(1);
        return toast;
    }
    // The frames (1/64 s each) until the toast shows something other than `text`.
    int framesShowing(ToastMessage& toast, const std::string& text)
    {
        int frames = 0;
        // A change of text ends the count as well as the toast going away, so the same text queued
        // twice in a row would count as one. The cap ends the loop for a toast that never changes.
        while (ToastMessage::IsShowing() && toast.Message->Text() == text && frames < 10000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ToastTest, PendingToastsShowNewestFirstEachForItsFullTime)
{
    ToastMessage& toast = makeToast();
    // The first request shows at once; the two after it wait, and the last one in comes out first:
    // A, C, B.
    ToastMessage::ShowRaw("A");
    ToastMessage::ShowRaw("B");
    ToastMessage::ShowRaw("C");
    ASSERT_TRUE(ToastMessage::IsShowing());
    EXPECT_EQ(toast.Message->Text(), "A");
    // The 0.25 s fade-in, then 2.5 s: 176 frames of 1/64 s, give or take the frame a physics step falls in.
    EXPECT_NEAR(framesShowing(toast, "A"), 176, 2);
    EXPECT_EQ(toast.Message->Text(), "C");
    EXPECT_NEAR(framesShowing(toast, "C"), 176, 2);
    EXPECT_EQ(toast.Message->Text(), "B");
    framesShowing(toast, "B");
    EXPECT_FALSE(ToastMessage::IsShowing());
    EXPECT_FALSE(toast.Panel->ActiveSelf());
}

TEST_F(ToastTest, AToastStandsStillWhileGameTimeDoes)
{
    ToastMessage& toast = makeToast();
    Engine::Time::SetTimeScale(0);
    Frames(1);
    ToastMessage::ShowRaw("Paused");
    // Ten seconds of frames, far more than the 2.75 s a toast lasts when time runs.
    Frames(64 * 10);
    EXPECT_TRUE(ToastMessage::IsShowing());
    EXPECT_EQ(toast.Message->Text(), "Paused");
    Engine::Time::SetTimeScale(1);
    EXPECT_NEAR(framesShowing(toast, "Paused"), 176, 3);
}

TEST_F(ToastTest, AToastWithoutAToastInTheSceneWaitsForTheNextRequest)
{
    // Show takes a text key and queues the translated text; ShowRaw takes the words themselves.
    ToastMessage::Show("CheckNetwork");
    EXPECT_EQ(ToastMessage::PendingMessages(), std::vector<std::string>{"Please check your network connection."});
    ToastMessage& toast = makeToast();
    // Making the toast object does not start the queue. The next request does, and it is shown
    // ahead of the older one.
    EXPECT_FALSE(ToastMessage::IsShowing());
    ToastMessage::ShowRaw("Later");
    EXPECT_EQ(toast.Message->Text(), "Later");
    EXPECT_EQ(framesShowing(toast, "Later") > 0, true);
    EXPECT_EQ(toast.Message->Text(), "Please check your network connection.");
}

TEST_F(ToastTest, ThePlayerIsToldOnlyWhenThePreferencesCannotBeKept)
{
    ToastMessage& toast = makeToast();
    // The kept case goes first, while no toast has been shown yet, so the toast of the second
    // round can only come from the lost one.
    for (const bool lost : {false, true}) {
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>(lost));
        Engine::SceneManager::GetActiveScene().CreateObject("Overlays").AddComponent<View::UnkeptPreferencesNotice>();
        Frames(1);
        EXPECT_EQ(ToastMessage::IsShowing(), lost);
    }
    EXPECT_EQ(toast.Message->Text(), Model::TextManager::Instance().Get(View::UnkeptPreferencesNotice::TextKey));
    Platform::Preferences::SetInstance(nullptr);
}

class ScreenChangerTest : public ShellTest::ShellFixture {
protected:
    ScreenChangerTest()
    {
        ScreenChanger::RegisterPrefab();
        Engine::Resources::LoadPrefab(ScreenChanger::PrefabPath)->Instantiate();
        fade = ScreenChanger::Instance();
    }
    // Frames until the fade has stopped working.
    void finish()
    {
        // At most 200 frames, so a fade that never ends fails the checks after it instead of
        // hanging the run.
        for (int i = 0; i < 200 && fade->IsWorking(); ++i) {
            Frames(1);
        }
    }

    ScreenChanger* fade = nullptr;
    // Labels pushed by the actions, in the order they ran.
    std::vector<std::string> ran;
};

TEST_F(ScreenChangerTest, FadeOutInActsAtFullBlackAndAgainWhenClear)
{
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->Owner().ActiveSelf());
    fade->FadeOutIn(
        [this] {
            ran.push_back("out");
            EXPECT_FLOAT_EQ(fade->m_Black->Alpha(), 1);
        },
        [this] {
            ran.push_back("in");
            EXPECT_FLOAT_EQ(fade->m_Black->Alpha(), 0);
        });
    // A second request during the fade is ignored, and so are its actions.
    fade->StartBlackTween(false, [this] { ran.push_back("ignored"); });
    // Had either request been taken, "ignored" would turn up in the exact comparisons of `ran`
    // below.
    fade->FadeOutIn([this] { ran.push_back("ignored"); }, [this] { ran.push_back("ignored"); });
    while (ran.empty()) {
        Frames(1);
    }
    EXPECT_EQ(ran, std::vector<std::string>{"out"});
    // The way back starts in the same frame.
    EXPECT_TRUE(fade->m_blackTween->IsPlaying());
    // Forward is towards black, so a tween playing backwards is clearing the screen.
    EXPECT_FALSE(fade->m_blackTween->IsForward());
    finish();
    EXPECT_EQ(ran, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(fade->Owner().ActiveSelf());
}

TEST_F(ScreenChangerTest, AFadeToBlackStaysUntilAFadeToClear)
{
    // True fades to black and leaves the object active to keep the screen covered; false fades to
    // clear.
    fade->StartBlackTween(true, [this] { ran.push_back("black"); });
    finish();
    EXPECT_EQ(ran, std::vector<std::string>{"black"});
    EXPECT_TRUE(fade->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(fade->m_Black->Alpha(), 1);
    fade->StartBlackTween(false, [this] {
        ran.push_back("clear");
        // The action runs before the object is switched off, which the check after finish() then
        // sees.
        EXPECT_TRUE(fade->Owner().ActiveSelf());
    });
    finish();
    EXPECT_EQ(ran, (std::vector<std::string>{"black", "clear"}));
    EXPECT_FALSE(fade->Owner().ActiveSelf());
}

} // namespace
