#include "shell/MainScene.h"

#include <string>

#include "data/DataManager.h"
#include "engine/Scene.h"
#include "shell/Director.h"

namespace Shell {

void MainScene::Build(Engine::Scene& scene)
{
    scene.CreateObject(std::string(Model::DataManager::ObjectName)).AddComponent<Model::DataManager>();
    scene.CreateObject("Director").AddComponent<Director>();
}

} // namespace Shell
