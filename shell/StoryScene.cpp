/*
 * Runs the story as a small state machine: step holds the current page (0 to 2) and canNext tells
 * whether a tap counts. Each page starts hintWait, which shows the hint and sets canNext; a tap
 * clears it, turns the page and starts the wait again. The last page's tap and the back key both
 * end in goToTown, which loads the town once.
 */
#include "shell/StoryScene.h"

#include <array>

#include "engine/AsyncSceneLoad.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/prefs/Preferences.h"
#include "shell/Blink.h"
#include "shell/LoadingIndicator.h"
#include "shell/SceneTemplates.h"

namespace Shell {
void StoryScene::Build(Engine::Scene& scene)
{
    RegisterSceneTemplates();
    Engine::Resources::LoadPrefab(TemplatePath)->Instantiate(scene);
}

void StoryScene::Awake()
{
    UI::Layout::BindObject(*this, "BtnNext").AddComponent<UI::Button>().AddOnClick([this] { btnNext(); });
    Story1 = &UI::Layout::BindObject(*this, "Story1");
    Story2 = &UI::Layout::BindObject(*this, "Story2");
    Story3 = &UI::Layout::BindObject(*this, "Story3");
    NextLabel = &UI::Layout::BindObject(*this, "Overlay/NextLabel");
    NextLabel->AddComponent<Blink>().Low = 0.55f;
    Loading = &UI::Layout::BindObject(*this, "Overlay/Loading");
    LoadingIndicator::Make(*Loading);
}

void StoryScene::Start()
{
    canNext = false;
    loadingScene = false;
    Story2->SetActive(false);
    Story3->SetActive(false);
    step = 0;
    StartRoutine(hintWait());
    // Stored at once, so a story broken off is not told again.
    Platform::Preferences& preferences = Platform::Preferences::Instance();
    preferences.SetInt("StoryShown", 1);
    preferences.Save();
}

Engine::Routine StoryScene::hintWait()
{
    co_await Engine::WaitForSeconds(HintSeconds);
    NextLabel->SetActive(true);
    canNext = true;
}

void StoryScene::btnNext()
{
    if (!canNext) {
        return;
    }
    // Cleared before anything else, so a second quick tap cannot turn two pages; hintWait sets it
    // again.
    canNext = false;
    if (step >= 2) {
        goToTown();
        return;
    }
    // Steps 0 and 1 turn a page: at step 0 Story1's tween plays, Story2 goes active and step
    // becomes 1. Step 2 has left above, so step + 1 stays within the array.
    const std::array<Engine::GameObject*, 3> pages{Story1, Story2, Story3};
    NextLabel->SetActive(false);
    pages[static_cast<std::size_t>(step)]->GetComponent<UI::TweenAlpha>()->PlayForward();
    pages[static_cast<std::size_t>(step) + 1]->SetActive(true);
    ++step;
    StartRoutine(hintWait());
}

void StoryScene::Update()
{
    // The back key does not wait for the hint, so it can skip from a page that has just opened.
    if (Engine::Input::GetBackKeyDown() && !loadingScene) {
        goToTown();
    }
}

void StoryScene::goToTown()
{
    if (loadingScene) {
        return;
    }
    loadingScene = true;
    Loading->SetActive(true);
    NextLabel->SetActive(false);
    // A hint still counting down would show over the loading town.
    StopAllRoutines();
    // Started after the stop above, which would otherwise end the load's routine too.
    StartRoutine(loadTown());
}

Engine::Routine StoryScene::loadTown()
{
    const std::shared_ptr<Engine::AsyncSceneLoad> town = Engine::SceneManager::LoadSceneAsync("MainScene");
    co_await Engine::WaitForSceneLoad(town, 1.0f);
}

} // namespace Shell
