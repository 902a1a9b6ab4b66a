#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace Engine {

// One thing the player did. Positions are in design coordinates (DesignSize.h: origin top left, y down).
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Back };

    Kind kind;
    Vector2 position{};
};

// Input fed from outside the window, such as a test's script.
class InputSource {
public:
    virtual ~InputSource() = default;

    // The events of frame `frame` (Time::FrameCount() of the frame about to run).
    virtual std::vector<InputEvent> Poll(long frame) = 0;
};

} // namespace Engine
