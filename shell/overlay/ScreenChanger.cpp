/*
 * Fades the screen to black and back with one alpha tween on the black sprite. A request stores
 * its actions and starts the tween; the tween's finished event leads to BlackTweenFinished, which
 * reads the sprite's alpha to learn which end was reached. m_bIsWorking is the gate between the
 * two: set by a request, cleared when the tween ends.
 */
#include "shell/overlay/ScreenChanger.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/log/Guarded.h"

namespace View {
namespace {

void run(const ScreenChanger::Action& action)
{
    if (action) {
        Engine::RunGuarded("A screen fade's action", action);
    }
}

} // namespace

Engine::WeakRef<ScreenChanger> ScreenChanger::s_instance;

void ScreenChanger::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<ScreenChanger>(); });
}

void ScreenChanger::Awake()
{
    s_instance = Engine::WeakRef<ScreenChanger>(this);
    m_Black = &UI::Layout::Bind<UI::Sprite>(*this, "Fade/Black");
    m_blackTween = &UI::Layout::Bind<UI::TweenAlpha>(*this, "Fade/Black");
    m_blackTween->SetOnFinished([this] { BlackTweenFinished(); });
    Owner().SetActive(false);
}

void ScreenChanger::activate()
{
    Owner().SetActive(true);
    m_Black->Owner().SetActive(true);
}

void ScreenChanger::StartBlackTween(bool show, Action callback)
{
    if (m_bIsWorking) {
        return;
    }
    activate();
    m_blackCallback = std::move(callback);
    m_bIsFadeOutIn = false;
    m_blackTween->Play(show);
    m_bIsWorking = true;
}

void ScreenChanger::FadeOutIn(Action fadeOut, Action fadeIn)
{
    if (m_bIsWorking) {
        return;
    }
    activate();
    m_bIsFadeOutIn = true;
    m_blackCallback = std::move(fadeOut);
    m_blackCallback2 = std::move(fadeIn);
    m_blackTween->PlayForward();
    m_bIsWorking = true;
}

void ScreenChanger::BlackTweenFinished()
{
    m_bIsWorking = false;
    const float alpha = m_Black->Alpha();
    if (m_bIsFadeOutIn) {
        if (alpha == 1) {
            // Busy again before the action runs: a fade requested inside it is then ignored,
            // instead of overwriting the fade-in action still stored for the way back.
            m_bIsWorking = true;
            run(m_blackCallback);
            m_blackTween->PlayReverse();
        } else {
            const Action fadeIn = std::move(m_blackCallback2);
            m_blackCallback = nullptr;
            m_blackCallback2 = nullptr;
            run(fadeIn);
            Owner().SetActive(false);
        }
        return;
    }
    // Emptied before the call, since the callback may start the next fade, such as the way back
    // from black, and that stores its own action in the same member.
    const Action callback = std::move(m_blackCallback);
    m_blackCallback = nullptr;
    run(callback);
    if (alpha == 0) {
        Owner().SetActive(false);
    }
}

} // namespace View
