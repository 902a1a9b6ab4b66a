#include "shell/LogoScene.h"

#include "data/text/TextManager.h"
#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/display/DesignSize.h"
#include "shell/SceneParts.h"

namespace Shell {

void LogoScene::Build(Engine::Scene& scene)
{
    SceneParts parts(scene);
    Engine::GameObject& root = parts.Object("LogoScene");
    parts.Fill(parts.Object("Background", &root), UI::Colour::FromHex("F6E7C1"), 0);
    // The logo fades as one: emblem and all.
    Engine::GameObject& logo = parts.Object("Logo", &root, {0, 10});
    logo.AddComponent<UI::Panel>().SetDepth(1);
    parts.Picture(logo, UI::AtlasLibrary::DefaultAtlas, "logo", 0);
    auto& fade = logo.AddComponent<UI::TweenAlpha>();
    fade.From = 0;
    fade.To = 1;
    fade.SetDuration(FadeSeconds);
    fade.Sample(0);
    auto& scenePart = root.AddComponent<LogoScene>();
    scenePart.tween = &fade;
    fade.AddOnFinished([&scenePart] { scenePart.StartRoutine(scenePart.loadTitle()); });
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
    Model::TextManager::Instance().LoadScript(1.0f);
    co_await Engine::WaitForSeconds(HoldSeconds);
    const std::shared_ptr<Engine::AsyncSceneLoad> title = Engine::SceneManager::LoadSceneAsync("TitleScene");
    // The logo scene goes with the load, and this routine with it.
    co_await Engine::WaitForSceneLoad(title, 1.0f);
}

} // namespace Shell
