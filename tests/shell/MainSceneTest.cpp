#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "engine/Find.h"
#include "engine/SceneManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/prefs/MemoryPreferences.h"
#include "shell/MainScene.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

namespace {

using Event = Platform::RecordingAudio::Event;

// The real town scene on a fresh data folder, offline, with its game server on a port that refuses, and sound
// on a recording output.
class MainSceneTest : public ::testing::Test {
protected:
    MainSceneTest()
    {
        Platform::AppPaths::SetDataDir(m_dir / "data");
        Platform::Settings::Instance().Set("services.game", "http://127.0.0.1:9");
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        auto device = std::make_unique<TestSupport::FakeDevice>();
        device->reachesInternet = false;
        Platform::Device::SetInstance(std::move(device));
    }
    ~MainSceneTest() override
    {
        Platform::Audio::SetInstance(nullptr);
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
        Platform::Settings::Instance() = m_settings;
        Platform::AppPaths::SetDataDir(m_previousDir);
        Model::CommonStatus::Instance().Reset();
    }

    // Starts the game in the town scene and runs its first frames; what it plays is recorded from a fresh output.
    void startTown(int frames = 3)
    {
        auto audio = std::make_unique<Platform::RecordingAudio>();
        m_audio = audio.get();
        Platform::Audio::SetInstance(std::move(audio));
        m_engine = std::make_unique<TestSupport::UiHarness>();
        Engine::SceneManager::RegisterScene(Shell::MainScene::SceneName, &Shell::MainScene::Build);
        Engine::SceneManager::LoadScene(Shell::MainScene::SceneName);
        m_engine->RunFrames(frames);
    }
    void runFrame(double seconds) { m_engine->RunFrames(1, seconds); }
    void endGame() { m_engine.reset(); }

    bool townTunePlays() const
    {
        for (const Event& event : m_audio->Events()) {
            if (event.kind == Event::Kind::Play && event.clip == "Sound/bgm1" && event.loop) {
                return true;
            }
        }
        return false;
    }

private:
    const Platform::Settings m_settings = Platform::Settings::Instance();
    const std::filesystem::path m_previousDir = Platform::AppPaths::DataDir();
    TestSupport::TempDir m_dir;
    std::unique_ptr<TestSupport::UiHarness> m_engine;
    Platform::RecordingAudio* m_audio = nullptr;
};

TEST_F(MainSceneTest, TheTownPlaysItsTuneOnlyWhenTheSavedMusicSwitchIsOn)
{
    startTown();
    EXPECT_TRUE(townTunePlays()) << "a new game has music on";
    EXPECT_NE(Engine::FindObjectOfType<View::ToastMessage>(), nullptr);
    EXPECT_NE(View::ScreenChanger::Instance(), nullptr);

    Model::CommonStatus::Instance().PlayBGM.SetValue(0);
    // As the town does once it stands; saving is refused before.
    Model::DataManager::Instance()->SuccessfullyLoaded();
    ASSERT_TRUE(Model::DataManager::Instance()->SaveData(Model::DataManager::SaveVersion));
    endGame();

    // Only the save can switch it off now.
    Model::CommonStatus::Instance().PlayBGM.SetValue(1);
    startTown();
    EXPECT_EQ(Model::CommonStatus::Instance().PlayBGM.Value(), 0) << "read from the save";
    EXPECT_FALSE(townTunePlays());
    endGame();
}

// The title art covers the town as it wakes, in the layout of the player's language, and goes at the first step.
TEST_F(MainSceneTest, TheTitleArtCoversTheTownUntilItsFirstStep)
{
    startTown(0);
    // Too short a frame for a fixed step.
    runFrame(0.001);
    const Engine::GameObject* cover = Engine::FindObjectByName("TitleBG");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->ActiveInHierarchy());
    // Only active objects are found.
    EXPECT_NE(Engine::FindObjectByName("TitleEn"), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("TitleKor"), nullptr);

    runFrame(0.1);
    EXPECT_EQ(Engine::FindObjectByName("TitleBG"), nullptr);
    endGame();
}

} // namespace
