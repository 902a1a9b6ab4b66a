/*
 * Shows queued texts one after another on a single label. ShowRaw appends to the static queue and,
 * when nothing shows, has the live component take one; FixedUpdate counts its time and calls
 * showNext again until the queue is empty. The queue and the showing flag are static, so waiting
 * texts outlive the component that a scene change takes away.
 */
#include "shell/overlay/ToastMessage.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace View {
Engine::WeakRef<ToastMessage> ToastMessage::m_instance;
bool ToastMessage::m_bIsShowing = false;
std::vector<std::string> ToastMessage::m_rawMessages;

void ToastMessage::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<ToastMessage>(); });
}

void ToastMessage::Awake()
{
    Panel = &UI::Layout::BindObject(*this, "Panel");
    BG = &UI::Layout::Bind<UI::Sprite>(*this, "Panel/BG");
    Message = &UI::Layout::Bind<UI::Label>(*this, "Panel/BG/Message");
    Tween = &UI::Layout::Bind<UI::TweenAlpha>(*this, "Panel/BG");
    // A toast stays its full time after it has faded in.
    Tween->AddOnFinished([this] { m_shownTime = 0; });
}

void ToastMessage::Start()
{
    m_instance = Engine::WeakRef<ToastMessage>(this);
    BG->Owner().SetActive(false);
    Panel->SetActive(false);
    // A toast cut off with its scene would leave the flag set, and ShowRaw would then only queue.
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
        BG->Owner().SetActive(false);
        Panel->SetActive(false);
        m_bIsShowing = false;
        return;
    }
    // Taken from the back: with A on screen and B, then C queued, C shows before B.
    const std::string text = std::move(m_rawMessages.back());
    m_rawMessages.pop_back();
    BG->SetAlpha(0);
    Owner().SetActive(true);
    Tween->ResetToBeginning();
    Message->SetText(text);
    m_shownTime = 0;
    BG->Owner().SetActive(true);
    Panel->SetActive(true);
    Tween->PlayForward();
    m_bIsShowing = true;
}

void ToastMessage::FixedUpdate()
{
    if (!m_bIsShowing) {
        return;
    }
    // The half step of tolerance below keeps rounding from adding a step: with 0.02 s steps the
    // limit is 2.49, which 124 steps (2.48) miss and 125 (2.50) pass.
    m_shownTime += Engine::Time::FixedDeltaTime;
    // Whole physics steps: 125 of them are 2.5 s, whatever the rounding of the sum.
    if (m_shownTime + Engine::Time::FixedDeltaTime / 2 >= ShowSeconds) {
        showNext();
    }
}

} // namespace View
