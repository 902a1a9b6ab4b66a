/*
 * Shows a button's state by tinting its object's widget, and passes clicks on to the handlers.
 * OnInit remembers the widget's colour, and SetState always starts from that colour, so repeated
 * tints do not build up. OnEnable and OnDisable do nothing before OnInit has run, as there is no
 * remembered colour until then.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "platform/log/Guarded.h"
#include "engine/ui/Widget.h"

namespace UI {

void Button::Awake()
{
    OnInit();
}

void Button::OnInit()
{
    m_target = Owner().GetComponent<Widget>();
    if (m_target != nullptr) {
        m_normalColour = m_target->GetColour();
    }
    m_initialised = true;
    SetState(IsEnabled() ? State::Normal : State::Disabled);
}

void Button::OnEnable()
{
    if (m_initialised) {
        SetState(State::Normal);
    }
}

void Button::OnDisable()
{
    if (m_initialised) {
        SetState(State::Disabled);
    }
}

void Button::SetState(State state)
{
    m_state = state;
    // The state is recorded even without a widget to tint.
    if (m_target == nullptr) {
        return;
    }
    Colour look = m_normalColour;
    if (state == State::Pressed) {
        look = m_normalColour * PressedTint;
    } else if (state == State::Disabled) {
        look = m_normalColour * DisabledTint;
    }
    // The alpha stays the widget's own, so fades and tints do not fight.
    look.a = m_target->Alpha();
    m_target->SetColour(look);
}

void Button::OnPress(bool pressed)
{
    if (IsEnabled()) {
        SetState(pressed ? State::Pressed : State::Normal);
    }
}

void Button::OnClick()
{
    if (!IsEnabled()) {
        return;
    }
    // Runs over a copy, so a handler may add or remove handlers during the click; the change
    // counts from the next click.
    const auto handlers = m_onClick;
    for (const auto& handler : handlers) {
        Engine::RunGuarded("A click handler of " + Describe(), handler);
    }
}

void Button::OnDragOver()
{
    if (IsEnabled()) {
        SetState(State::Pressed);
    }
}

void Button::OnDragOut()
{
    if (IsEnabled()) {
        SetState(State::Normal);
    }
}

} // namespace UI
