#pragma once

#include "platform/graphics/Canvas.h"

namespace Engine {

// The keyboard's text entry of a display, with the input method (IME) that composes the characters of
// languages a keyboard has no keys for. Only while it is started does the display report typed text,
// compositions and editing keys (InputEvent), so keys mean nothing to the game while no text field is focused.
class TextInput {
public:
    virtual ~TextInput() = default;

    // `area` is the field typed into, in design coordinates, so the input method shows its candidates beside it.
    virtual void Start(const Platform::CanvasRect& area) = 0;
    virtual void Stop() = 0;
    virtual bool IsStarted() const = 0;
};

} // namespace Engine
