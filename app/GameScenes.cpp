#include "app/GameScenes.h"

#include "engine/SceneManager.h"

namespace App {

void GameScenes::Register()
{
    for (const char* name : {"Logo", "TitleScene", "StoryScene", "MainScene"}) {
        Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
    }
}

} // namespace App
