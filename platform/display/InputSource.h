#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Engine {

// One thing the player did. Positions are in design coordinates (DesignSize.h: origin top left, y down).
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        Back,
        // Characters typed or committed by the input method, in `text`.
        Text,
        // What the input method is composing, in `text` (empty once it is done), with its caret at
        // `compositionCaret` characters.
        Composition,
        // An editing key of the text being typed, in `edit`.
        Edit
    };
    enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Paste };

    Kind kind;
    Vector2 position{};
    std::string text{};
    int compositionCaret = 0;
    EditKey edit = EditKey::Backspace;
};

// Input fed from outside the window, such as a test's script.
class InputSource {
public:
    virtual ~InputSource() = default;

    // The events of frame `frame` (Time::FrameCount() of the frame about to run).
    virtual std::vector<InputEvent> Poll(long frame) = 0;
};

} // namespace Engine
