#include "shell/StoryScene.h"

#include <array>

#include "engine/AsyncSceneLoad.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/prefs/Preferences.h"
#include "shell/Blink.h"
#include "shell/LoadingIndicator.h"
#include "shell/SceneParts.h"

namespace Shell {
namespace {

const UI::Colour CaptionInk = UI::Colour::FromHex("4A3212");
constexpr int CaptionWidth = 860;

// One page: its picture and its caption on a scroll, in a panel of its own so that the page fades as one and
// lies wholly above the pages after it.
Engine::GameObject& page(SceneParts& parts, Engine::GameObject& root, int number)
{
    const std::string name = "Story" + std::to_string(number);
    Engine::GameObject& story = parts.Object(name, &root);
    // The first page on top.
    story.AddComponent<UI::Panel>().SetDepth(4 - number);
    parts.Picture(story, SceneParts::ScenesAtlas, "story_" + std::to_string(number), 0);
    Engine::GameObject& caption = parts.Object("Caption", &story, {0, -282});
    parts.Picture(caption, UI::AtlasLibrary::DefaultAtlas, "story_caption", 1);
    // Longer languages wrap to a second line on the scroll.
    parts.Text(parts.Object("Text", &caption, {0, 2}), "StoryPage" + std::to_string(number), 30, CaptionInk, 2,
        UI::Colour{1, 0.97f, 0.88f, 0.7f}, CaptionWidth);
    auto& fade = story.AddComponent<UI::TweenAlpha>();
    fade.From = 1;
    fade.To = 0;
    fade.SetDuration(StoryScene::FadeSeconds);
    fade.SetEnabled(false);
    return story;
}

} // namespace

void StoryScene::Build(Engine::Scene& scene)
{
    SceneParts parts(scene);
    Engine::GameObject& root = parts.Object("StoryScene");
    auto& story = root.AddComponent<StoryScene>();
    parts.ScreenButton(parts.Object("BtnNext", &root)).AddOnClick([&story] { story.btnNext(); });
    story.Story1 = &page(parts, root, 1);
    story.Story2 = &page(parts, root, 2);
    story.Story3 = &page(parts, root, 3);

    // Hint and spinner lie over every page.
    Engine::GameObject& overlay = parts.Object("Overlay", &root);
    overlay.AddComponent<UI::Panel>().SetDepth(5);
    story.NextLabel = &parts.Object("NextLabel", &overlay, {560, -340});
    parts.Picture(*story.NextLabel, UI::AtlasLibrary::DefaultAtlas, "story_next_bg", 0);
    parts.Text(parts.Object("Text", story.NextLabel, {-16, 2}), "StoryNext", 28, UI::Colour::White(), 1);
    story.NextLabel->AddComponent<Blink>().Low = 0.55f;
    story.NextLabel->SetActive(false);
    story.Loading = &parts.Object("Loading", &overlay, {636, -296});
    LoadingIndicator::Build(parts, *story.Loading, 0);
    story.Loading->SetActive(false);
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
    canNext = false;
    if (step >= 2) {
        goToTown();
        return;
    }
    const std::array<Engine::GameObject*, 3> pages{Story1, Story2, Story3};
    NextLabel->SetActive(false);
    pages[static_cast<std::size_t>(step)]->GetComponent<UI::TweenAlpha>()->PlayForward();
    pages[static_cast<std::size_t>(step) + 1]->SetActive(true);
    ++step;
    StartRoutine(hintWait());
}

void StoryScene::Update()
{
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
    StartRoutine(loadTown());
}

Engine::Routine StoryScene::loadTown()
{
    const std::shared_ptr<Engine::AsyncSceneLoad> town = Engine::SceneManager::LoadSceneAsync("MainScene");
    co_await Engine::WaitForSceneLoad(town, 1.0f);
}

} // namespace Shell
