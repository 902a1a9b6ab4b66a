#include "shell/TitleScene.h"

#include "data/DataManager.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/model/QMUtil.h"
#include "framework/view/QMButton.h"
#include "platform/display/DesignSize.h"
#include "platform/log/Guarded.h"
#include "platform/prefs/Preferences.h"
#include "shell/Blink.h"
#include "shell/LoadingIndicator.h"
#include "shell/SceneParts.h"
#include "shell/TitleArt.h"

namespace Shell {
namespace {

const UI::Colour Ink = UI::Colour::FromHex("5A3E12");

// The title's quit box: a dimmed screen that keeps taps off the title, and the box that pops up over it.
void quitBox(SceneParts& parts, Engine::GameObject& root, TitleScene& title)
{
    Engine::GameObject& popup = parts.Object("QuitPopup", &root);
    popup.AddComponent<UI::Panel>().SetDepth(10);
    Engine::GameObject& dim = parts.Object("Dim", &popup);
    parts.Fill(dim, UI::Colour{0.08f, 0.05f, 0.12f, 0.55f}, 0);
    dim.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});

    Engine::GameObject& box = parts.Object("Box", &popup, {0, 10});
    parts.Picture(box, UI::AtlasLibrary::DefaultAtlas, "quit_frame", 2);
    Engine::GameObject& message = parts.Object("Message", &box, {0, 40});
    auto& label = message.AddComponent<UI::Label>();
    label.SetFontSize(34);
    label.SetColour(Ink);
    label.SetDepth(4);
    message.AddComponent<View::DynamicFontHelper>();
    parts.PictureButton(parts.Object("Exit", &box, {-140, -112}), "quit_btn_exit", "TitleQuitExit", 4)
        .AddOnClick([&title] { title.Exit(); });
    parts.PictureButton(parts.Object("Cancel", &box, {140, -112}), "quit_btn_cancel", "TitleQuitCancel", 4)
        .AddOnClick([&title] { title.Cancel(); });

    auto& tween = box.AddComponent<UI::TweenScale>();
    tween.From = {0.3f, 0.3f, 1};
    tween.To = {1, 1, 1};
    tween.SetDuration(TitleScene::PopupSeconds);
    // The box answers the back key whatever the game's time does.
    tween.SetIgnoreTimeScale(true);
    tween.SetEnabled(false);
    popup.SetActive(false);

    title.m_Popup = &popup;
    title.PopupMessage = &label;
    title.tweenPopup = &tween;
}

// The story plays once: a player whose game was saved has seen it, even when the preferences that say so could
// not be opened this time.
bool storyShown()
{
    return Platform::Preferences::Instance().HasKey("StoryShown") || Model::DataManager::HasSavedGame();
}

} // namespace

void TitleScene::Build(Engine::Scene& scene)
{
    SceneParts parts(scene);
    Engine::GameObject& root = parts.Object("TitleScene");
    auto& title = root.AddComponent<TitleScene>();

    Engine::GameObject& next = parts.Object("BtnNext", &root);
    parts.ScreenButton(next).AddOnClick([&title] { title.BtnNext(); });

    title.TitleBG = &parts.Object("TitleBG", &root);
    parts.Picture(*title.TitleBG, SceneParts::ScenesAtlas, "title_bg", 0);

    // The opening: the title art swells into place, then the title waits for the next scene.
    Engine::GameObject& art = parts.Object("TitleArt", &root, {0, 130});
    art.AddComponent<UI::Widget>().SetDimensions(1040, 380);
    auto& swell = art.AddComponent<UI::TweenScale>();
    swell.From = {0.75f, 0.75f, 1};
    swell.To = {1, 1, 1};
    swell.SetDuration(IntroSeconds);
    swell.PlayForward();
    auto& fadeIn = art.AddComponent<UI::TweenAlpha>();
    fadeIn.From = 0;
    fadeIn.To = 1;
    fadeIn.SetDuration(IntroSeconds);
    fadeIn.PlayForward();
    fadeIn.AddOnFinished([&title] { title.OnNextLabelShown(); });
    const TitleArt names = TitleArt::Build(parts, art);
    title.TitleKor = &names.Kor;
    title.TitleEn = &names.En;

    title.TouchMessage = &parts.Object("TouchMessage", &root, {0, -236});
    parts.Picture(*title.TouchMessage, UI::AtlasLibrary::DefaultAtlas, "touch_message_bg", 5);
    parts.Text(parts.Object("Text", title.TouchMessage, {0, 2}), "TouchToStart", 40, UI::Colour::White(), 6);
    title.TouchMessage->AddComponent<Blink>();
    title.TouchMessage->SetActive(false);

    title.Loading = &parts.Object("Loading", &root, {636, -296});
    LoadingIndicator::Build(parts, *title.Loading, 5);
    title.Loading->SetActive(false);

    quitBox(parts, root, title);
    title.tweenPopup->AddOnFinished([&title] { title.onPopupTweenFinished(); });
}

void TitleScene::Start()
{
    const bool korean = Model::LocaleManager::CurrentLanguage() == Model::SupportedLanguages::Korean;
    TitleKor->SetActive(korean);
    TitleEn->SetActive(!korean);
    canNext = false;
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    if (preferences.HasKey("BGM") && preferences.GetInt("BGM") == 1) {
        BGM.Play(MusicVolume, true);
    } else {
        BGM.Stop();
    }
    PopupMessage->SetText(Model::TextManager::Instance().Get("AreYouSureQuitGame"));
}

void TitleScene::OnDestroy()
{
    // The tune belongs to the title and ends with it.
    BGM.Stop();
}

void TitleScene::OnNextLabelShown()
{
    StartRoutine(signInAndLoad());
}

Engine::Routine TitleScene::signInAndLoad()
{
    co_await Engine::WaitForSeconds(WaitBeforeLoad);
    // A sign-in that cannot even start must not keep the player on the title.
    Engine::RunGuarded("Game-services sign-in", [] { QMModel::GameServicesLink->Connect(); });
    nextScene = Engine::SceneManager::LoadSceneAsync(storyShown() ? "MainScene" : "StoryScene");
    nextScene->SetAllowSceneActivation(false);
    co_await Engine::WaitForSceneLoad(nextScene, ReadyProgress);
    TouchMessage->SetActive(true);
    canNext = true;
}

void TitleScene::BtnNext()
{
    if (!canNext || !nextScene) {
        return;
    }
    TouchMessage->SetActive(false);
    Loading->SetActive(true);
    nextScene->SetAllowSceneActivation(true);
}

void TitleScene::Update()
{
    if (!Engine::Input::GetBackKeyDown()) {
        return;
    }
    if (m_bPopupShown) {
        tweenPopup->PlayReverse();
    } else {
        m_Popup->SetActive(true);
        tweenPopup->SetEnabled(true);
        tweenPopup->PlayForward();
    }
}

void TitleScene::onPopupTweenFinished()
{
    m_bPopupShown = !m_bPopupShown;
    m_Popup->SetActive(m_bPopupShown);
    // The tween stays where it ended, so the next play starts from the box as it stands: the box is whole
    // while shown, and the next opening swells from small again.
}

void TitleScene::Exit()
{
    QMModel::QMUtil::Quit();
    tweenPopup->PlayReverse();
}

void TitleScene::Cancel()
{
    tweenPopup->PlayReverse();
}

} // namespace Shell
