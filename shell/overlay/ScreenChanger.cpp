#include "shell/overlay/ScreenChanger.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/display/DesignSize.h"
#include "platform/log/Guarded.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

// Over everything, toasts included.
constexpr int FadeRenderOrder = 7000;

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
    if (Engine::Resources::LoadPrefab(PrefabPath) != nullptr) {
        return;
    }
    Engine::Resources::RegisterPrefab(PrefabPath, [](Engine::GameObject& root) {
        // The panel sits on the root, so the tween fades the black sprite and not the panel.
        root.AddComponent<UI::Panel>().SetRenderOrder(FadeRenderOrder);
        Engine::GameObject& black = PopupPrefabs::Child(root, "Black");
        auto& sprite = black.AddComponent<UI::Sprite>();
        sprite.SetSpriteName(PopupPrefabs::BlackSprite);
        sprite.SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
        sprite.SetAlpha(0);
        // No touch gets through while the screen fades or stands black.
        black.AddComponent<UI::BoxCollider>().SetSize(
            {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
        auto& tween = black.AddComponent<UI::TweenAlpha>();
        tween.From = 0;
        tween.To = 1;
        tween.SetDuration(FadeSeconds);
        tween.SetIgnoreTimeScale(true);
        root.AddComponent<ScreenChanger>();
    });
}

void ScreenChanger::Awake()
{
    s_instance = Engine::WeakRef<ScreenChanger>(this);
    if (Engine::GameObject* black = PopupPrefabs::FindChild(Owner(), "Black")) {
        m_Black = black->GetComponent<UI::Sprite>();
        m_blackTween = black->GetComponent<UI::TweenAlpha>();
    }
    if (m_blackTween != nullptr) {
        m_blackTween->SetOnFinished([this] { BlackTweenFinished(); });
    }
    Owner().SetActive(false);
}

void ScreenChanger::activate()
{
    Owner().SetActive(true);
    if (m_Black != nullptr) {
        m_Black->Owner().SetActive(true);
    }
}

void ScreenChanger::StartBlackTween(bool show, Action callback)
{
    if (m_bIsWorking || m_blackTween == nullptr) {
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
    if (m_bIsWorking || m_blackTween == nullptr) {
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
    const float alpha = m_Black != nullptr ? m_Black->Alpha() : 0;
    if (m_bIsFadeOutIn) {
        if (alpha == 1) {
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
    const Action callback = std::move(m_blackCallback);
    m_blackCallback = nullptr;
    run(callback);
    if (alpha == 0) {
        Owner().SetActive(false);
    }
}

} // namespace View
