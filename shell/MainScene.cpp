#include "shell/MainScene.h"

#include <string>

#include "data/DataManager.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/Director.h"
#include "shell/SceneTemplates.h"
#include "shell/TitleArt.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/overlay/UnkeptPreferencesNotice.h"
#include "shell/sound/SoundManager.h"

namespace Shell {
namespace {

// Under a root of this scene: the scene may still be loading behind another.
void instantiate(Engine::GameObject& root, const char* path)
{
    Engine::Resources::LoadPrefab(path)->Instantiate(&root.GetTransform());
}

// The title art over the town while the town loads: the director shows it as it wakes and drops it at the first
// step.
void titleCover(Engine::Scene& scene, Director& director)
{
    Engine::GameObject& cover = Engine::Resources::LoadPrefab(MainScene::TitleCoverPath)->Instantiate(scene);
    const TitleArt& names
        = TitleArt::Make(UI::Layout::BindObject(*cover.GetComponent<UI::Layout::TemplateRoot>(), "Cover/TitleArt"));
    director.TitleBG = Engine::WeakRef<Engine::GameObject>(&cover);
    director.TitleNameKo = Engine::WeakRef<Engine::GameObject>(&names.Kor());
    director.TitleNameEn = Engine::WeakRef<Engine::GameObject>(&names.En());
}

} // namespace

View::SoundManager& MainScene::Build(Engine::Scene& scene)
{
    RegisterSceneTemplates();
    scene.CreateObject(std::string(Model::DataManager::ObjectName)).AddComponent<Model::DataManager>();
    titleCover(scene, scene.CreateObject("Director").AddComponent<Director>());
    View::SoundManager& sound = scene.CreateObject("SoundManager").AddComponent<View::SoundManager>();

    View::ToastMessage::RegisterPrefab();
    View::ScreenChanger::RegisterPrefab();
    Engine::GameObject& overlays = scene.CreateObject("Overlays");
    instantiate(overlays, View::ToastMessage::PrefabPath);
    instantiate(overlays, View::ScreenChanger::PrefabPath);
    overlays.AddComponent<View::UnkeptPreferencesNotice>();
    return sound;
}

} // namespace Shell
