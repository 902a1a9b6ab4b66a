#include "shell/MainScene.h"

#include <string>

#include "data/DataManager.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "shell/Director.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/sound/SoundManager.h"

namespace Shell {
namespace {

// Under a root of this scene: the scene may still be loading behind another.
void instantiate(Engine::GameObject& root, const char* path)
{
    Engine::Resources::LoadPrefab(path)->Instantiate(&root.GetTransform());
}

} // namespace

View::SoundManager& MainScene::Build(Engine::Scene& scene)
{
    scene.CreateObject(std::string(Model::DataManager::ObjectName)).AddComponent<Model::DataManager>();
    scene.CreateObject("Director").AddComponent<Director>();
    View::SoundManager& sound = scene.CreateObject("SoundManager").AddComponent<View::SoundManager>();

    View::ToastMessage::RegisterPrefab();
    View::ScreenChanger::RegisterPrefab();
    Engine::GameObject& overlays = scene.CreateObject("Overlays");
    instantiate(overlays, View::ToastMessage::PrefabPath);
    instantiate(overlays, View::ScreenChanger::PrefabPath);
    return sound;
}

} // namespace Shell
