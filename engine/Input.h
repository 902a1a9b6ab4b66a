#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/display/InputSource.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Clipboard;
class TextInput;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    // Design coordinates (DesignSize.h: origin top left, y down).
    Vector2 position;
    TouchPhase phase;
};

// The player's input in this frame: one touch (the mouse in a window), the back key (Escape) and what is typed.
class Input {
public:
    // Empty, or the one touch with its phase in this frame.
    static const std::vector<Touch>& Touches();
    static bool GetBackKeyDown();
    // The typed text, compositions and editing keys of this frame (InputEvent kinds Text, Composition and Edit),
    // in the order they came. They wait their turn behind the touches like touches do, so a tap that focuses a
    // text field is handled before what is typed after it.
    static const std::vector<InputEvent>& TextEvents();
    // The display's, for the text field that has the focus.
    static TextInput& GetTextInput();
    static Clipboard& GetClipboard();

    Input() = default;

private:
    friend class EngineLoop;

    static Input& current();

    void setSource(std::unique_ptr<InputSource> source) { m_source = std::move(source); }
    // A touch changes phase at most once a frame: a press and release in one frame show as Began in it and
    // Ended in the next, and later events wait their turn.
    void beginFrame(long frame, const std::vector<InputEvent>& windowEvents);

    std::unique_ptr<InputSource> m_source;
    std::deque<InputEvent> m_pending;
    std::vector<Touch> m_touches;
    std::vector<InputEvent> m_textEvents;
    bool m_backKeyDown = false;
};

} // namespace Engine
