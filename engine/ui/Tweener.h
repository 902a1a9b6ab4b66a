#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace UI {

// Base of the tweens: a factor that runs from 0 to 1 (forward) or back to 0 (reverse) over Duration seconds
// after a Delay, applied to a property by the subclass. Time is the frame time, or real time when the tween
// ignores the time scale (so a popup animates while the game is paused). A tween does nothing until played;
// when it reaches its end it stops and its finish handlers run.
class Tweener : public Engine::Component {
public:
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    // Plays from where the factor stands towards 1 (or 0), applying the current factor at once. The delay
    // counts from a play that starts a stopped tween.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 reverse), applied at once; a playing
    // tween waits its delay again.
    void ResetToBeginning();
    // Applies `factor` (0..1) now without playing.
    void Sample(float factor);

    float Factor() const { return m_factor; }
    bool IsPlaying() const { return m_playing; }
    bool IsForward() const { return m_forward; }

    void AddOnFinished(std::function<void()> handler) { m_onFinished.push_back(std::move(handler)); }
    void SetOnFinished(std::function<void()> handler);
    void ClearOnFinished() { m_onFinished.clear(); }

protected:
    // Shows the property at `factor`.
    virtual void OnUpdate(float factor) = 0;

    void Update() override;

private:
    void finish();

    float m_duration = 1;
    float m_delay = 0;
    bool m_ignoreTimeScale = false;
    float m_factor = 0;
    bool m_forward = true;
    bool m_playing = false;
    float m_delayLeft = 0;
    std::vector<std::function<void()>> m_onFinished;
};

} // namespace UI
