#include "tests/app/RealTown.h"

#include "app/GameScenes.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "engine/SceneManager.h"
#include "platform/config/AppPaths.h"
#include "platform/prefs/MemoryPreferences.h"
#include "shell/MainScene.h"
#include "tests/support/FakeDevice.h"

namespace AppTest {

RealTown::RealTown()
    : m_previousDir(Platform::AppPaths::DataDir())
    , m_dataDir(m_dir / "data")
{
    Platform::AppPaths::SetDataDir(m_dataDir);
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
    App::GameScenes::Register();
    Engine::SceneManager::LoadScene(Shell::MainScene::SceneName);
    m_engine->RunFrames(10);
    // A town past its tutorial (which has tests of its own): its controls free, its strip the player's.
    Model::CommonStatus::Instance().SetTutorialState(Model::CommonStatus::TutorialFinishedState);
    m_engine->RunFrames(2);
}

RealTown::~RealTown()
{
    m_engine.reset();
    m_links.reset();
    Platform::Audio::SetInstance(nullptr);
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
    Platform::Settings::Instance() = m_settings;
    Platform::AppPaths::SetDataDir(m_previousDir);
    Model::CommonStatus::Instance().Reset();
    // The town's planes took their lanes away as the scene went: a later save in this process would find them empty.
    Model::DecorationStatus::Instance().Reset();
}

} // namespace AppTest
