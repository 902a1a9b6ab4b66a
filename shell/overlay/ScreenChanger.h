#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace UI {
class Sprite;
class TweenAlpha;
} // namespace UI

namespace View {

// The full-screen black fade around scene-like switches (dungeon, tower, raid). One fade at a time: a request
// while one runs is ignored and its actions never run. It fades in real time, so a paused game still fades.
class ScreenChanger : public Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* PrefabPath = "Prefab/ScreenChanger";

    UI::Sprite* m_Black = nullptr;
    UI::TweenAlpha* m_blackTween = nullptr;

    // The fade of the current scene: the one that woke last.
    static ScreenChanger* Instance() { return s_instance.Get(); }
    static void RegisterPrefab();

    // To black (`show`) or back to clear, then `callback`. After a fade to black the screen stays black.
    void StartBlackTween(bool show, Action callback);
    // To black, `fadeOut` at full black, back to clear, then `fadeIn`.
    void FadeOutIn(Action fadeOut, Action fadeIn);
    bool IsWorking() const { return m_bIsWorking; }

protected:
    void Awake() override;

private:
    void BlackTweenFinished();
    void activate();

    static Engine::WeakRef<ScreenChanger> s_instance;

    Action m_blackCallback;
    Action m_blackCallback2;
    bool m_bIsWorking = false;
    bool m_bIsFadeOutIn = false;
};

} // namespace View
