/*
 * Derives the alpha from the time since the last OnEnable instead of adding up steps, so the
 * rhythm does not depend on the frame rate.
 */
#include "shell/Blink.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace Shell {

void Blink::OnEnable()
{
    // Each showing starts fully lit.
    m_since = Engine::Time::RealtimeSinceStartup();
}

void Blink::Update()
{
    UI::Widget* const widget = Owner().GetComponent<UI::Widget>();
    if (widget == nullptr) {
        return;
    }
    const float phase = (Engine::Time::RealtimeSinceStartup() - m_since) / Period;
    // The cosine runs from 1 to -1 and the wave from 1 to 0. With the default values alpha is 1 at
    // 0 s, 0.35 at 0.8 s and 1 again at 1.6 s.
    const float wave = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    widget->SetAlpha(Low + (1 - Low) * wave);
}

} // namespace Shell
