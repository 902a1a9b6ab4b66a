#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "app/GameScenes.h"
#include "app/GameWiring.h"
#include "data/CommonStatus.h"
#include "engine/SceneManager.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/prefs/MemoryPreferences.h"
#include "shell/MainScene.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"
#include "town/panel/InGamePanel.h"

namespace {

using Event = Platform::RecordingAudio::Event;
using View::SoundType;

// The town scene as the game composes it (its links, its wiring and its scenes) on a fresh data folder, offline,
// with sound on a recording output.
class TownSoundTest : public ::testing::Test {
protected:
    TownSoundTest()
    {
        Platform::AppPaths::SetDataDir(m_dir / "data");
        Platform::Settings::Instance().Set("services.game", "http://127.0.0.1:9");
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        auto device = std::make_unique<TestSupport::FakeDevice>();
        device->reachesInternet = false;
        Platform::Device::SetInstance(std::move(device));
        auto audio = std::make_unique<Platform::RecordingAudio>();
        m_audio = audio.get();
        Platform::Audio::SetInstance(std::move(audio));
        m_engine = std::make_unique<TestSupport::UiHarness>();
        m_links = std::make_unique<App::GameLinks>();
        App::InstallGameWiring();
        App::GameScenes::Register();
        Engine::SceneManager::LoadScene(Shell::MainScene::SceneName);
        m_engine->RunFrames(10);
    }
    ~TownSoundTest() override
    {
        m_engine.reset();
        m_links.reset();
        Platform::Audio::SetInstance(nullptr);
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
        Platform::Settings::Instance() = m_settings;
        Platform::AppPaths::SetDataDir(m_previousDir);
        Model::CommonStatus::Instance().Reset();
    }

    // Glides the strip to one of its ends, as its scroll buttons do.
    void glide(bool toEnd)
    {
        QMViewController::UIReuseScrollView& strip = *View::SoundManager::Instance()->GameScrollView;
        if (toEnd) {
            strip.MoveHorEnd();
        } else {
            strip.MoveHorToFront();
        }
        m_engine->RunFrames(240);
    }

    // The clips of the payment and the monster's hit that sound when both are played now.
    std::vector<std::string> heardOfPaymentAndHit()
    {
        m_audio->ClearEvents();
        View::SoundManager& sound = *View::SoundManager::Instance();
        sound.PlaySound(SoundType::Payment);
        sound.PlaySound(SoundType::MonsterHit);
        std::vector<std::string> clips;
        for (const Event& event : m_audio->Events()) {
            if (event.kind == Event::Kind::Play) {
                clips.push_back(event.clip);
            }
        }
        return clips;
    }

private:
    const Platform::Settings m_settings = Platform::Settings::Instance();
    const std::filesystem::path m_previousDir = Platform::AppPaths::DataDir();
    TestSupport::TempDir m_dir;
    Platform::RecordingAudio* m_audio = nullptr;
    std::unique_ptr<TestSupport::UiHarness> m_engine;
    std::unique_ptr<App::GameLinks> m_links;
};

} // namespace

TEST_F(TownSoundTest, TheBattleIsHeardOnlyWhileTheTownStripShowsItAndPaymentsOnlyAwayFromIt)
{
    View::SoundManager* sound = View::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(View::InGamePanel::Instance(), nullptr);
    // The strip the player scrolls is the one the rule reads.
    ASSERT_NE(sound->GameScrollView, nullptr);
    EXPECT_EQ(sound->GameScrollView, View::InGamePanel::Instance()->GameScrollView);

    glide(false);
    ASSERT_TRUE(sound->GameScrollView->CanForceMoveToEnd()) << "the town's front lies far from the battle";
    EXPECT_EQ(heardOfPaymentAndHit(), std::vector<std::string>{"Sound/Payment"});

    glide(true);
    ASSERT_FALSE(sound->GameScrollView->CanForceMoveToEnd());
    EXPECT_EQ(heardOfPaymentAndHit(), std::vector<std::string>{"Sound/MonsterHit"});
}
