#include "shell/SceneTemplates.h"

#include "data/view/layout/LayoutBuilder.h"
#include "shell/LoadingIndicator.h"
#include "shell/LogoScene.h"
#include "shell/MainScene.h"
#include "shell/StoryScene.h"
#include "shell/TitleArt.h"
#include "shell/TitleScene.h"

namespace Shell {
namespace {

// The behaviour of a template whose view is the one component T on its root.
template <typename T> View::Layout::Behaviour viewOf()
{
    return [](Engine::GameObject& root) { root.AddComponent<T>(); };
}

} // namespace

void RegisterSceneTemplates()
{
    View::Layout::Register(TitleArt::TemplatePath, viewOf<TitleArt>());
    View::Layout::Register(LoadingIndicator::TemplatePath, viewOf<LoadingIndicator>());
    View::Layout::Register(LogoScene::TemplatePath, viewOf<LogoScene>());
    View::Layout::Register(TitleScene::TemplatePath, viewOf<TitleScene>());
    View::Layout::Register(StoryScene::TemplatePath, viewOf<StoryScene>());
    View::Layout::Register(MainScene::TitleCoverPath);
}

} // namespace Shell
