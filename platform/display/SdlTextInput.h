#pragma once

#include <functional>
#include <string>

#include "platform/display/Clipboard.h"
#include "platform/display/TextInput.h"

namespace Engine {

// SDL's text input for a window: while started, SDL sends the window's typed text and the input method's
// compositions (SdlDisplay turns them into input events).
class SdlTextInput final : public TextInput {
public:
    // Maps a design rectangle into the window's units.
    using ToWindow = std::function<Platform::CanvasRect(const Platform::CanvasRect&)>;

    // SDL starts text input with the video subsystem; a window starts with it stopped, so keys go to the game
    // until a field takes them.
    explicit SdlTextInput(ToWindow toWindow);

    void Start(const Platform::CanvasRect& area) override;
    void Stop() override;
    bool IsStarted() const override;

private:
    const ToWindow m_toWindow;
};

// The desktop's clipboard through SDL; needs SDL's video subsystem running.
class SdlClipboard final : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace Engine
