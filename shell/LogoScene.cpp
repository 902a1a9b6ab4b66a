#include "shell/LogoScene.h"

#include <exception>
#include <string>

#include "data/text/TextManager.h"
#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/display/DesignSize.h"
#include "platform/log/Log.h"
#include "shell/SceneTemplates.h"

namespace Shell {

void LogoScene::Build(Engine::Scene& scene)
{
    RegisterSceneTemplates();
    Engine::Resources::LoadPrefab(TemplatePath)->Instantiate(scene);
}

void LogoScene::Awake()
{
    tween = &UI::Layout::Bind<UI::TweenAlpha>(*this, "Logo");
    tween->Sample(0);
    tween->AddOnFinished([this] { StartRoutine(loadTitle()); });
}

void LogoScene::Start()
{
    isInit = false;
    Engine::Application::SetTargetFrameRate(60);
    Engine::Application::SetScreenNeverSleeps(true);
    tween->SetEnabled(false);
    Engine::Application::SetResolution(Engine::DesignWidth, Engine::DesignHeight, true);
}

void LogoScene::LateUpdate()
{
    // The logo also opens the game again after a reset, which may come from a paused game.
    Engine::Time::SetTimeScale(1);
    if (!isInit) {
        tween->SetEnabled(true);
        tween->PlayForward();
        isInit = true;
    }
}

Engine::Routine LogoScene::loadTitle()
{
    try {
        Model::TextManager::Instance().LoadScript(1.0f);
    } catch (const std::exception& e) {
        // Without its texts the game cannot even ask a question, so the log says what failed and the run ends.
        Platform::Log::Error(std::string("The game data could not be loaded: ") + e.what());
        Engine::Application::Fail();
        co_return;
    }
    co_await Engine::WaitForSeconds(HoldSeconds);
    const std::shared_ptr<Engine::AsyncSceneLoad> title = Engine::SceneManager::LoadSceneAsync("TitleScene");
    // The logo scene goes with the load, and this routine with it.
    co_await Engine::WaitForSceneLoad(title, 1.0f);
}

} // namespace Shell
