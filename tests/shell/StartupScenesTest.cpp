/*
 * Plays the start of the game from the logo through the title and the story to the town, driven by
 * scripted taps and back presses. Launch() builds an engine with the scenes registered, and
 * Frame() advances it while noting the route in `scenes`. Waits run until a condition holds and
 * not for a fixed time. Preferences, recorded audio and the log outlive an engine, so a second
 * Launch() in one test acts as a later run of the same installation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Find.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISystem.h"
#include "framework/model/SaveFiles.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/config/AppPaths.h"
#include "platform/display/InputSource.h"
#include "platform/prefs/MemoryPreferences.h"
#include "shell/LogoScene.h"
#include "shell/StoryScene.h"
#include "shell/TitleScene.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::InputEvent;

// Taps and back presses for the coming frames, each queued for the frame after the last one queued.
class ScriptedInput : public Engine::InputSource {
public:
    // Answers by frame number and keeps what it has answered. A frame with nothing queued gives an
    // empty list.
    std::vector<InputEvent> Poll(long frame) override
    {
        const auto found = m_events.find(frame);
        return found == m_events.end() ? std::vector<InputEvent>{} : found->second;
    }
    // The caller picks the frame. Several events for one frame are handed out in the order they
    // were queued.
    void Queue(long frame, InputEvent event) { m_events[frame].push_back(event); }

private:
    std::map<long, std::vector<InputEvent>> m_events;
};

// A fresh run of the start-up scenes on the built package, with in-memory preferences, a fake device, sound on
// a recording output and a sign-in hook that counts its calls.
class StartupScenes : public ::testing::Test {
protected:
    StartupScenes()
    {
        // No save of the machine's own player is seen.
        Platform::AppPaths::SetDataDir(dataDir.Path());
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        auto device = std::make_unique<TestSupport::FakeDevice>();
        // Taken before the device instance gets ownership, so that tests can set the language and
        // read the count of quits.
        m_device = device.get();
        Platform::Device::SetInstance(std::move(device));
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
        auto audio = std::make_unique<Platform::RecordingAudio>();
        m_audio = audio.get();
        Platform::Audio::SetInstance(std::move(audio));
    }

    ~StartupScenes() override
    {
        // The engine goes first, while audio, texts, device and preferences are still in place.
        // Left to the member's own destruction, it would go after this body, with those instances
        // already null.
        m_engine.reset();
        Platform::Audio::SetInstance(nullptr);
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }

    Platform::Preferences& Prefs() { return Platform::Preferences::Instance(); }

    // Starts the game at the logo; `system` is the device's language.
    void Launch(Platform::SystemLanguage system = Platform::SystemLanguage::English)
    {
        m_device->language = system;
        // A second launch must end the old engine before it builds the next one. The assignment
        // below alone would build the new engine while the old one still exists.
        m_engine.reset();
        m_engine = std::make_unique<TestSupport::EngineHarness>();
        auto input = std::make_unique<ScriptedInput>();
        m_input = input.get();
        m_engine->Loop().SetInputSource(std::move(input));
        UI::UISystem::Install(m_engine->Loop());
        Engine::SceneManager::RegisterScene(Shell::LogoScene::SceneName, &Shell::LogoScene::Build);
        Engine::SceneManager::RegisterScene(Shell::TitleScene::SceneName, &Shell::TitleScene::Build);
        Engine::SceneManager::RegisterScene(Shell::StoryScene::SceneName, &Shell::StoryScene::Build);
        // The town is an empty scene here: the tests need no more than to see it become active.
        Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene(Shell::LogoScene::SceneName);
        Frame();
    }

    // Long frames: the scenes only count time, and the runs stay short.
    static constexpr double FrameTime = 1.0 / 20;

    void Frame()
    {
        m_engine->RunFrames(1, FrameTime);
        const std::string& name = Engine::SceneManager::GetActiveScene().Name();
        // A name is noted when it differs from the last one, so `scenes` holds the route and not
        // one entry per frame. Loading the same scene twice in a row leaves no trace in it.
        if (scenes.empty() || scenes.back() != name) {
            scenes.push_back(name);
        }
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Runs frames until `done` holds; fails the test when it never does within a generous bound.
    void RunUntil(const std::function<bool()>& done, const char* what)
    {
        // 3000 frames of 1/20 s are 150 seconds of game time. A failed ASSERT leaves this helper
        // and not the test that called it, so the test carries on with its next line.
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(done()) << "never: " << what;
    }
    void RunUntilScene(const std::string& name)
    {
        RunUntil([&] { return Engine::SceneManager::GetActiveScene().Name() == name; }, name.c_str());
    }

    // Down in the next frame, up in the one after, at a point of the design canvas.
    void Tap(float x = 720, float y = 380)
    {
        // The frame count is that of the last frame run, so the touch goes down in the first of
        // the three frames below and up in the second. The third leaves time for the result to
        // show. The default point is the middle of the 1440 by 760 canvas.
        const long next = Engine::Time::FrameCount() + 1;
        m_input->Queue(next, {InputEvent::Kind::TouchDown, {x, y}});
        m_input->Queue(next + 1, {InputEvent::Kind::TouchUp, {x, y}});
        Frames(3);
    }
    // Taps the centre of a named object's widget.
    void TapObject(const std::string& name)
    {
        Engine::GameObject* object = Engine::FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        const Engine::Vector3 at = object->GetTransform().Position();
        // The object's position is in world space, while Tap() takes canvas coordinates.
        const Engine::Vector2 canvas = UI::WorldToCanvas({at.x, at.y});
        Tap(canvas.x, canvas.y);
    }
    void Back()
    {
        // Unlike Tap(), this runs just the frame that receives the key, so a test can check the
        // state right after the press.
        m_input->Queue(Engine::Time::FrameCount() + 1, {InputEvent::Kind::Back});
        Frame();
    }

    // Searches again on each call. The reference is good while the scene that owns the object
    // lasts, so it must not be kept across a scene change.
    template <typename T> static T& Scene()
    {
        T* found = Engine::FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static bool Shown(const std::string& name) { return Engine::FindObjectByName(name) != nullptr; }

    // From the logo to the title waiting for its tap.
    void ReachTitleReady()
    {
        RunUntilScene(Shell::TitleScene::SceneName);
        RunUntil([] { return Scene<Shell::TitleScene>().canNext; }, "the title lets a tap in");
    }

    // The title tune's plays (looped, at its volume) and stops so far.
    int TitleMusic(Platform::RecordingAudio::Event::Kind kind) const
    {
        int count = 0;
        for (const auto& event : m_audio->Events()) {
            // Loop and volume are compared for plays alone; a stop is matched by its clip.
            const bool asPlayed = kind != Platform::RecordingAudio::Event::Kind::Play
                || (event.loop && event.volume == Shell::TitleScene::MusicVolume);
            count += event.kind == kind && event.clip == Shell::TitleScene::MusicClip && asPlayed ? 1 : 0;
        }
        return count;
    }

    const TestSupport::TempDir dataDir;
    TestSupport::FakeGameServices gameServices;
    std::vector<std::string> scenes;
    TestSupport::LogCapture log;
    TestSupport::FakeDevice* m_device = nullptr;
    Platform::RecordingAudio* m_audio = nullptr;

private:
    std::unique_ptr<TestSupport::EngineHarness> m_engine;
    ScriptedInput* m_input = nullptr;
};

TEST_F(StartupScenes, TheLogoSetsTheDisplayLoadsTheTextsAndOpensTheTitle)
{
    // Launch() has run a single frame, so the display settings and some of the texts must be there
    // that early. The complete table is asked for at the title.
    Launch();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Engine::Application::ScreenNeverSleeps());
    const Engine::Application::Resolution resolution = Engine::Application::CurrentResolution();
    EXPECT_EQ(resolution.width, 1440);
    EXPECT_EQ(resolution.height, 760);
    EXPECT_TRUE(resolution.fullScreen);
    EXPECT_EQ(Model::TextManager::Instance().NumberOfTexts() > 0, true);

    RunUntilScene(Shell::TitleScene::SceneName);
    EXPECT_NO_THROW(Model::TextManager::Instance().Get("AreYouSureQuitGame")) << "the whole table is read";
    EXPECT_EQ(
        Scene<Shell::TitleScene>().PopupMessage->Text(), Model::TextManager::Instance().Get("AreYouSureQuitGame"));
}

TEST_F(StartupScenes, AFirstRunTellsTheStoryAndLaterRunsGoStraightToTheTown)
{
    Launch();
    ReachTitleReady();
    EXPECT_EQ(gameServices.connects, 1);
    EXPECT_TRUE(Shown("TouchMessage"));
    Tap();
    EXPECT_FALSE(Shown("TouchMessage"));
    RunUntilScene(Shell::StoryScene::SceneName);
    EXPECT_EQ(Prefs().GetInt("StoryShown"), 1) << "stored as the story starts";
    // Three pages need three taps, and a tap counts once the page's hint is up. The third one
    // leads on to the town.
    for (int page = 0; page < 3; ++page) {
        RunUntil([] { return Scene<Shell::StoryScene>().canNext; }, "the page's hint");
        EXPECT_TRUE(Shown("NextLabel"));
        Tap();
    }
    RunUntilScene("MainScene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "TitleScene", "StoryScene", "MainScene"}));

    scenes.clear();
    // The preferences are kept from the first run, with StoryShown at 1, and that takes the story
    // out of the route.
    Launch();
    ReachTitleReady();
    Tap();
    RunUntilScene("MainScene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "TitleScene", "MainScene"}));
    EXPECT_FALSE(log.Contains("Unknown Text Key")) << "every label's key is in the table";
}

TEST_F(StartupScenes, APlayerWithASavedGameIsNotToldTheStoryAgainWhenThePreferencesAreLost)
{
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // launch. Its content is just a word and the preferences are empty: the file being there is
    // what skips the story.
    std::ofstream(dataDir / QMModel::SaveFiles::SaveFileName) << "saved";
    Launch();
    ReachTitleReady();
    Tap();
    RunUntilScene("MainScene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "TitleScene", "MainScene"}));
}

TEST_F(StartupScenes, TheTitleHoldsTheLoadedSceneUntilATapOnceItIsReady)
{
    // Makes the town the scene that the title loads, which the scene name below relies on.
    Prefs().SetInt("StoryShown", 1);
    Launch();
    RunUntilScene(Shell::TitleScene::SceneName);
    // Ten frames are half a second, still too early for the title to accept a tap.
    Frames(10);
    ASSERT_FALSE(Scene<Shell::TitleScene>().canNext);
    Tap();
    EXPECT_FALSE(Scene<Shell::TitleScene>().nextScene) << "a tap before the load is ready does nothing";

    RunUntil([] { return Scene<Shell::TitleScene>().canNext; }, "ready");
    // A shared pointer of its own keeps the load alive after the title is gone, so that IsDone()
    // can be asked at the end.
    const std::shared_ptr<Engine::AsyncSceneLoad> load = Scene<Shell::TitleScene>().nextScene;
    EXPECT_EQ(load->SceneName(), "MainScene");
    EXPECT_GE(load->Progress(), Shell::TitleScene::ReadyProgress);
    // Ten seconds of game time with the load ready. The scene must change because of the tap and
    // not because time passes.
    Frames(200);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "TitleScene") << "held back without a tap";
    EXPECT_FALSE(Shown("Loading"));
    Tap();
    RunUntilScene("MainScene");
    EXPECT_TRUE(load->IsDone());
}

TEST_F(StartupScenes, TitleMusicFollowsTheStoredPreference)
{
    using Kind = Platform::RecordingAudio::Event::Kind;
    struct Case {
        const char* name;
        std::function<void(Platform::Preferences&)> store;
        bool plays;
    };
    // The tune plays for the stored value 1 and for none of the others tried: missing, 0 and 2 all
    // stay silent.
    const std::vector<Case> cases{
        {"first run: no preference", [](Platform::Preferences&) {}, false},
        {"music off", [](Platform::Preferences& p) { p.SetInt("BGM", 0); }, false},
        {"an odd value", [](Platform::Preferences& p) { p.SetInt("BGM", 2); }, false},
        // Last, so the run goes on with the tune playing.
        {"music on", [](Platform::Preferences& p) { p.SetInt("BGM", 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before stored. After the last case StoryShown is missing too, which
        // is why the tap further down leads to the story.
        Prefs().DeleteAll();
        c.store(Prefs());
        Launch();
        // Counted from here: the run before ended its own title on the way.
        const int plays = TitleMusic(Kind::Play);
        RunUntilScene(Shell::TitleScene::SceneName);
        Frame();
        EXPECT_EQ(TitleMusic(Kind::Play) - plays, c.plays ? 1 : 0);
    }
    ReachTitleReady();
    // The recorder has kept the events of all four launches, so the stop is counted as a
    // difference from here.
    const int stops = TitleMusic(Kind::Stop);
    Tap();
    RunUntilScene(Shell::StoryScene::SceneName);
    EXPECT_EQ(TitleMusic(Kind::Stop) - stops, 1) << "the title's tune ends with the title";
    EXPECT_FALSE(log.Contains("sound clip")) << "the tune is packaged";
}

TEST_F(StartupScenes, TheTitleArtFollowsTheLanguage)
{
    // Korean has its own title art. Japanese stands for a language without one and gets the
    // English picture.
    const std::vector<std::pair<Platform::SystemLanguage, bool>> cases{
        {Platform::SystemLanguage::Korean, true},
        {Platform::SystemLanguage::English, false},
        {Platform::SystemLanguage::Japanese, false},
    };
    for (const auto& [language, korean] : cases) {
        // A new install: the language is chosen again from the device's.
        Prefs().DeleteAll();
        Model::LocaleManager::Reset();
        Launch(language);
        RunUntilScene(Shell::TitleScene::SceneName);
        Frame();
        EXPECT_EQ(Shown("TitleKor"), korean);
        EXPECT_EQ(Shown("TitleEn"), !korean);
        const auto* title = Engine::FindObjectByName("Title")->GetComponent<UI::Label>();
        EXPECT_EQ(title->Text(), Model::TextManager::Instance().Get("GameTitle"));
        EXPECT_FALSE(title->Text().empty());
    }
}

TEST_F(StartupScenes, TheBackKeyOnTheTitleTogglesItsQuitBox)
{
    Launch();
    ReachTitleReady();
    // May be kept for the whole test, since the game stays on the title until the end.
    Shell::TitleScene& title = Scene<Shell::TitleScene>();
    Back();
    EXPECT_TRUE(title.m_Popup->ActiveSelf()) << "shows as it opens";
    // The box is active from the frame of the key press, but the shown flag and the full scale are
    // checked after 30 frames, 1.5 seconds, when the opening tween has ended.
    Frames(30);
    EXPECT_TRUE(title.m_bPopupShown);
    EXPECT_FLOAT_EQ(title.tweenPopup->Factor(), 1) << "whole while shown";

    Tap(100, 100);
    Frames(30);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "TitleScene") << "the box keeps taps off the title";

    Back();
    Frames(30);
    EXPECT_FALSE(title.m_bPopupShown);
    EXPECT_FALSE(title.m_Popup->ActiveSelf());

    // The back key has closed the box once. This second opening is closed by the Cancel button,
    // and neither way may quit the game.
    Back();
    Frames(30);
    ASSERT_TRUE(title.m_bPopupShown) << "opens again";
    TapObject("Cancel");
    Frames(30);
    EXPECT_FALSE(title.m_bPopupShown);
    EXPECT_EQ(m_device->quits, 0);

    Back();
    Frames(30);
    // The quit reaches the fake device, which just counts it, so the test itself goes on.
    TapObject("Exit");
    EXPECT_EQ(m_device->quits, 1);
}

TEST_F(StartupScenes, StoryPagesTurnOnlyOnceTheirHintShows)
{
    Launch();
    ReachTitleReady();
    Tap();
    RunUntilScene(Shell::StoryScene::SceneName);
    Shell::StoryScene& story = Scene<Shell::StoryScene>();
    EXPECT_TRUE(Shown("Story1"));
    EXPECT_FALSE(Shown("Story2"));
    Tap();
    // One second, 20 frames. Both taps around it fall into the wait before the first hint, so the
    // page must stay at step 0.
    Frames(static_cast<int>(1.0 / FrameTime));
    Tap();
    EXPECT_EQ(story.step, 0) << "taps during the hint wait do nothing";
    EXPECT_FALSE(Shown("NextLabel"));

    RunUntil([&] { return story.canNext; }, "the first hint");
    Tap();
    EXPECT_EQ(story.step, 1);
    EXPECT_TRUE(Shown("Story2")) << "beneath the page fading out";
    EXPECT_FALSE(Shown("NextLabel"));
    // Comes right after the page has turned. The wait starts anew for each page, so this tap is
    // ignored although the one before it counted.
    Tap();
    EXPECT_EQ(story.step, 1) << "the next page waits its own hint";
}

TEST_F(StartupScenes, TheBackKeySkipsTheStoryOnce)
{
    Launch();
    ReachTitleReady();
    Tap();
    RunUntilScene(Shell::StoryScene::SceneName);
    Frame();
    Back();
    EXPECT_TRUE(Scene<Shell::StoryScene>().loadingScene);
    EXPECT_TRUE(Shown("Loading"));
    // The load from the first press is still under way, and a second press must not start another.
    Back();
    RunUntilScene("MainScene");
    // Leaves time for a second load to show up, if there were one.
    Frames(10);
    int loads = 0;
    // Counted in the log because `scenes` would not show the town being loaded twice in a row.
    for (const std::string& line : log.Lines()) {
        loads += line.find("Loaded scene MainScene") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(loads, 1);
}

} // namespace
