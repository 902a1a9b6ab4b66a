/*
 * Moves a factor between 0 and 1 frame by frame and hands each new value to OnUpdate, where a
 * subclass shows it. Play marks the tween as playing; Update then uses up the delay, advances the
 * factor and calls finish at the end. Sample and ResetToBeginning move the factor without starting
 * or stopping play.
 */
#include "engine/ui/Tweener.h"

#include <algorithm>

#include "platform/log/Guarded.h"
#include "engine/Time.h"

namespace UI {

void Tweener::Play(bool forward)
{
    m_forward = forward;
    if (!m_playing) {
        m_playing = true;
        m_delayLeft = m_delay;
    }
    SetEnabled(true);
    OnUpdate(m_factor);
}

void Tweener::ResetToBeginning()
{
    m_factor = m_forward ? 0.0f : 1.0f;
    m_delayLeft = m_delay;
    OnUpdate(m_factor);
}

void Tweener::Sample(float factor)
{
    m_factor = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(m_factor);
}

void Tweener::SetOnFinished(std::function<void()> handler)
{
    m_onFinished.clear();
    m_onFinished.push_back(std::move(handler));
}

void Tweener::Update()
{
    if (!m_playing) {
        return;
    }
    float elapsed = m_ignoreTimeScale ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (m_delayLeft > 0) {
        // Frame time left over after the delay drives the tween: with 0.02 s to wait and a 0.05 s
        // frame, 0.03 s count.
        const float waited = std::min(m_delayLeft, elapsed);
        m_delayLeft -= waited;
        elapsed -= waited;
        if (m_delayLeft > 0) {
            return;
        }
    }
    const float step = m_duration > 0 ? elapsed / m_duration : 1.0f;
    m_factor = std::clamp(m_factor + (m_forward ? step : -step), 0.0f, 1.0f);
    OnUpdate(m_factor);
    if (m_factor == (m_forward ? 1.0f : 0.0f)) {
        finish();
    }
}

void Tweener::finish()
{
    m_playing = false;
    // The copy lets a handler change the handler list, and m_playing is already false, so a
    // handler may call Play again.
    const auto handlers = m_onFinished;
    for (const auto& handler : handlers) {
        Engine::RunGuarded("A tween's finish handler of " + Describe(), handler);
    }
}

} // namespace UI
