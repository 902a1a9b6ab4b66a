/*
 * Turns queued platform events into the input of one frame. The static readers go through the
 * current EngineLoop and show what the last beginFrame left there. Events that beginFrame cannot
 * use yet stay in m_pending, in order, for later frames.
 */
#include "engine/Input.h"

#include <optional>

#include "engine/EngineLoop.h"

namespace Engine {

const std::vector<Touch>& Input::Touches()
{
    return current().m_touches;
}

bool Input::GetBackKeyDown()
{
    return current().m_backKeyDown;
}

const std::vector<InputEvent>& Input::TextEvents()
{
    return current().m_textEvents;
}

TextInput& Input::GetTextInput()
{
    return EngineLoop::Current().m_display->GetTextInput();
}

Clipboard& Input::GetClipboard()
{
    return EngineLoop::Current().m_display->GetClipboard();
}

Input& Input::current()
{
    return EngineLoop::Current().m_input;
}

void Input::beginFrame(long frame, const std::vector<InputEvent>& windowEvents)
{
    m_pending.insert(m_pending.end(), windowEvents.begin(), windowEvents.end());
    if (m_source) {
        const std::vector<InputEvent> sourced = m_source->Poll(frame);
        m_pending.insert(m_pending.end(), sourced.begin(), sourced.end());
    }
    m_backKeyDown = false;
    m_textEvents.clear();
    // An ended touch stays readable for the frame it ended in and goes here, before new events are
    // taken, so the next press finds the list empty.
    if (!m_touches.empty() && m_touches.front().phase == TouchPhase::Ended) {
        m_touches.clear();
    }
    std::optional<TouchPhase> change;
    bool moved = false;
    while (!m_pending.empty()) {
        const InputEvent& event = m_pending.front();
        const bool changesPhase = event.kind == InputEvent::Kind::TouchDown || event.kind == InputEvent::Kind::TouchUp;
        // Leaves this event and all behind it in the queue. Down, Up, Down arriving together show
        // as Began, Ended and Began in three successive frames.
        if (changesPhase && change) {
            break;
        }
        switch (event.kind) {
        case InputEvent::Kind::Back:
            m_backKeyDown = true;
            break;
        case InputEvent::Kind::TouchDown:
            if (m_touches.empty()) {
                m_touches.push_back({event.position, TouchPhase::Began});
                change = TouchPhase::Began;
            }
            break;
        case InputEvent::Kind::TouchMove:
            // A move that follows the release in the same frame is dropped, so the touch keeps the
            // position of its release.
            if (!m_touches.empty() && change != TouchPhase::Ended) {
                m_touches.front().position = event.position;
                moved = true;
            }
            break;
        case InputEvent::Kind::TouchUp:
            if (!m_touches.empty()) {
                m_touches.front().position = event.position;
                change = TouchPhase::Ended;
            }
            break;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Composition:
        case InputEvent::Kind::Edit:
            m_textEvents.push_back(event);
            break;
        }
        m_pending.pop_front();
    }
    if (!m_touches.empty()) {
        // A phase change outranks movement: a press and a move in one frame show as Began, at the
        // moved position.
        m_touches.front().phase = change ? *change : moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

} // namespace Engine
