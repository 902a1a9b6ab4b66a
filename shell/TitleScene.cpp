#include "shell/TitleScene.h"

#include "data/DataManager.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/model/QMUtil.h"
#include "framework/view/QMButton.h"
#include "platform/log/Guarded.h"
#include "platform/prefs/Preferences.h"
#include "shell/Blink.h"
#include "shell/LoadingIndicator.h"
#include "shell/SceneTemplates.h"
#include "shell/TitleArt.h"

namespace Shell {
namespace {

// The story plays once: a player whose game was saved has seen it, even when the preferences that say so could
// not be opened this time.
bool storyShown()
{
    return Platform::Preferences::Instance().HasKey("StoryShown") || Model::DataManager::HasSavedGame();
}

} // namespace

void TitleScene::Build(Engine::Scene& scene)
{
    RegisterSceneTemplates();
    Engine::Resources::LoadPrefab(TemplatePath)->Instantiate(scene);
}

void TitleScene::Awake()
{
    UI::Layout::BindObject(*this, "BtnNext").AddComponent<UI::Button>().AddOnClick([this] { BtnNext(); });
    TitleBG = &UI::Layout::BindObject(*this, "TitleBG");
    // The opening: the title art swells into place, then the title waits for the next scene.
    UI::Layout::Bind<UI::TweenAlpha>(*this, "TitleArt").AddOnFinished([this] { OnNextLabelShown(); });
    const TitleArt& names = TitleArt::Make(UI::Layout::BindObject(*this, "TitleArt"));
    TitleKor = &names.Kor();
    TitleEn = &names.En();
    TouchMessage = &UI::Layout::BindObject(*this, "TouchMessage");
    TouchMessage->AddComponent<Blink>();
    Loading = &UI::Layout::BindObject(*this, "Loading");
    LoadingIndicator::Make(*Loading);

    m_Popup = &UI::Layout::BindObject(*this, "QuitPopup");
    PopupMessage = &UI::Layout::Bind<UI::Label>(*this, "QuitPopup/Box/Message");
    tweenPopup = &UI::Layout::Bind<UI::TweenScale>(*this, "QuitPopup/Box");
    tweenPopup->AddOnFinished([this] { onPopupTweenFinished(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "QuitPopup/Box/Exit").AddOnClick([this] { Exit(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "QuitPopup/Box/Cancel").AddOnClick([this] { Cancel(); });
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
