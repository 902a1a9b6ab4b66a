/*
 * Keeps a clamped value, pushes it to the foreground sprite's fill amount and then tells the
 * change handlers.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "platform/log/Guarded.h"
#include "engine/ui/Sprite.h"

namespace UI {

void ProgressBar::SetValue(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_value) {
        return;
    }
    m_value = value;
    apply();
    // A copy is walked because a handler may add another, which could reallocate the vector
    // mid-loop.
    const auto handlers = m_onChange;
    for (const auto& handler : handlers) {
        Engine::RunGuarded("A change handler of " + Describe(), [&] { handler(value); });
    }
}

void ProgressBar::SetForeground(Sprite* foreground)
{
    m_foreground = foreground;
    // A direction already chosen on the sprite is kept.
    if (m_foreground != nullptr && m_foreground->Fill() == Sprite::FillDirection::None) {
        m_foreground->SetFill(Sprite::FillDirection::Horizontal);
    }
    apply();
}

void ProgressBar::apply() const
{
    if (m_foreground != nullptr) {
        m_foreground->SetFillAmount(m_value);
    }
}

} // namespace UI
