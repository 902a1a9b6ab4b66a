#include "app/GameScenes.h"

#include "engine/SceneManager.h"
#include "shell/LogoScene.h"
#include "shell/MainScene.h"
#include "shell/StoryScene.h"
#include "shell/TitleScene.h"
#include "heroes/purchase/PurchasePrefabs.h"
#include "town/panel/TownPanels.h"

namespace App {

void GameScenes::Register()
{
    Engine::SceneManager::RegisterScene(Shell::LogoScene::SceneName, &Shell::LogoScene::Build);
    Engine::SceneManager::RegisterScene(Shell::TitleScene::SceneName, &Shell::TitleScene::Build);
    Engine::SceneManager::RegisterScene(Shell::StoryScene::SceneName, &Shell::StoryScene::Build);
    Engine::SceneManager::RegisterScene(Shell::MainScene::SceneName, [](Engine::Scene& scene) {
        Shell::MainScene::Build(scene);
        View::BuildTownPanels(scene);
        View::PurchasePrefabs::Register();
    });
}

} // namespace App
