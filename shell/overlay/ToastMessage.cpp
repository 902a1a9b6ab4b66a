#include "shell/overlay/ToastMessage.h"

#include "data/text/TextManager.h"
#include "data/view/DynamicFontHelper.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

// Over the popups, under the screen fade.
constexpr int ToastRenderOrder = 6000;
// Above the popup frames, so a toast never hides a question.
constexpr float ToastY = 292;
constexpr float FadeInSeconds = 0.25f;

template <typename T> T* findBelow(Engine::GameObject& object, const std::string& name)
{
    if (Engine::GameObject* found = PopupPrefabs::FindChild(object, name)) {
        return found->GetComponent<T>();
    }
    return nullptr;
}

} // namespace

Engine::WeakRef<ToastMessage> ToastMessage::m_instance;
bool ToastMessage::m_bIsShowing = false;
std::vector<std::string> ToastMessage::m_rawMessages;

void ToastMessage::RegisterPrefab()
{
    if (Engine::Resources::LoadPrefab(PrefabPath) != nullptr) {
        return;
    }
    Engine::Resources::RegisterPrefab(PrefabPath, [](Engine::GameObject& root) {
        Engine::GameObject& panel = PopupPrefabs::Child(root, "Panel");
        panel.AddComponent<UI::Panel>().SetRenderOrder(ToastRenderOrder);
        panel.GetTransform().SetLocalPosition({0, ToastY, 0});
        Engine::GameObject& bg = PopupPrefabs::Child(panel, "BG");
        auto& band = bg.AddComponent<UI::Sprite>();
        band.SetSpriteName("ui_toast_bg");
        band.SetDimensions(920, 136);
        auto& fade = bg.AddComponent<UI::TweenAlpha>();
        fade.From = 0;
        fade.To = 1;
        fade.SetDuration(FadeInSeconds);
        Engine::GameObject& message = PopupPrefabs::Child(bg, "Message");
        auto& label = message.AddComponent<UI::Label>();
        label.SetFontName(PopupPrefabs::TitleFont);
        label.SetFontSize(28);
        label.SetColour({1, 0.97f, 0.88f, 1});
        label.SetDepth(1);
        message.GetTransform().SetLocalPosition({0, 0, 0});
        message.AddComponent<DynamicFontHelper>();
        root.AddComponent<ToastMessage>();
    });
}

void ToastMessage::Awake()
{
    Panel = PopupPrefabs::FindChild(Owner(), "Panel");
    BG = findBelow<UI::Sprite>(Owner(), "BG");
    Message = findBelow<UI::Label>(Owner(), "Message");
    Tween = findBelow<UI::TweenAlpha>(Owner(), "BG");
    if (Tween != nullptr) {
        // A toast stays its full time after it has faded in.
        Tween->AddOnFinished([this] { m_shownTime = 0; });
    }
}

void ToastMessage::Start()
{
    m_instance = Engine::WeakRef<ToastMessage>(this);
    if (BG != nullptr) {
        BG->Owner().SetActive(false);
    }
    if (Panel != nullptr) {
        Panel->SetActive(false);
    }
    m_bIsShowing = false;
}

void ToastMessage::ShowRaw(const std::string& text)
{
    m_rawMessages.push_back(text);
    if (!m_bIsShowing) {
        if (ToastMessage* toast = m_instance.Get()) {
            toast->showNext();
        }
    }
}

void ToastMessage::Show(const std::string& key)
{
    ShowRaw(Model::TextManager::Instance().Get(key));
}

void ToastMessage::Show(const std::string& key, std::initializer_list<Platform::FormatArg> args)
{
    ShowRaw(Model::TextManager::Instance().Get(key, args));
}

void ToastMessage::showNext()
{
    if (m_rawMessages.empty()) {
        if (BG != nullptr) {
            BG->Owner().SetActive(false);
        }
        if (Panel != nullptr) {
            Panel->SetActive(false);
        }
        m_bIsShowing = false;
        return;
    }
    const std::string text = std::move(m_rawMessages.back());
    m_rawMessages.pop_back();
    if (BG != nullptr) {
        BG->SetAlpha(0);
    }
    Owner().SetActive(true);
    if (Tween != nullptr) {
        Tween->ResetToBeginning();
    }
    if (Message != nullptr) {
        Message->SetText(text);
    }
    m_shownTime = 0;
    if (BG != nullptr) {
        BG->Owner().SetActive(true);
    }
    if (Panel != nullptr) {
        Panel->SetActive(true);
    }
    if (Tween != nullptr) {
        Tween->PlayForward();
    }
    m_bIsShowing = true;
}

void ToastMessage::FixedUpdate()
{
    if (!m_bIsShowing) {
        return;
    }
    m_shownTime += Engine::Time::FixedDeltaTime;
    // Whole physics steps: 125 of them are 2.5 s, whatever the rounding of the sum.
    if (m_shownTime + Engine::Time::FixedDeltaTime / 2 >= ShowSeconds) {
        showNext();
    }
}

} // namespace View
