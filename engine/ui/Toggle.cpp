/*
 * Holds an on-off value and passes each change to the check widget first, then to the handlers;
 * setting the present value again does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "platform/log/Guarded.h"
#include "engine/ui/Widget.h"

namespace UI {

void Toggle::SetValue(bool value)
{
    if (value == m_value) {
        return;
    }
    if (value && m_group != 0) {
        // The others go off first, so their handlers run while this toggle still reads off and two
        // are not on together.
        for (Toggle* other : Engine::FindObjectsOfType<Toggle>()) {
            if (other != this && other->m_group == m_group) {
                other->SetValue(false);
            }
        }
    }
    m_value = value;
    showCheck();
    // Copied because a handler may add handlers.
    const auto handlers = m_onChange;
    for (const auto& handler : handlers) {
        Engine::RunGuarded("A change handler of " + Describe(), [&] { handler(value); });
    }
}

void Toggle::SetCheck(Widget* check)
{
    m_check = check;
    showCheck();
}

void Toggle::OnClick()
{
    if (!IsEnabled()) {
        return;
    }
    if (m_value && m_group != 0 && !m_optionCanBeNone) {
        return;
    }
    SetValue(!m_value);
}

void Toggle::showCheck() const
{
    if (m_check != nullptr) {
        m_check->Owner().SetActive(m_value);
    }
}

} // namespace UI
