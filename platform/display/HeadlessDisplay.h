#pragma once

#include <memory>

#include "platform/display/Display.h"
#include "platform/display/HeadlessTextInput.h"
#include "platform/display/MemoryClipboard.h"
#include "platform/display/SdlDeleter.h"

namespace Platform {
class SurfaceCanvas;
}

namespace Engine {

// Draws into an RGBA picture in memory on the CPU (SurfaceCanvas); needs no video device. Nobody looks at a
// headless frame but the one a screenshot shows, so by default the drawers run only for a frame announced by
// ShowNextFrame, or, when none was, at the screenshot, on the state the last frame left.
class HeadlessDisplay final : public Display {
public:
    enum class Drawing {
        WhenShown,
        // Every frame into the picture, for tests of drawing itself.
        EveryFrame
    };

    // Throws std::runtime_error when SDL cannot make the picture.
    explicit HeadlessDisplay(Drawing drawing = Drawing::WhenShown);
    ~HeadlessDisplay() override;

    DisplayEvents PumpEvents() override { return {}; }
    void DrawFrame(const std::vector<Drawer>& drawers) override;
    void ShowNextFrame() override { m_showNext = true; }
    void SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>& drawers) override;
    HeadlessTextInput& GetTextInput() override { return m_textInput; }
    MemoryClipboard& GetClipboard() override { return m_clipboard; }

private:
    void paint(const std::vector<Drawer>& drawers);

    const Drawing m_drawing;
    SdlPtr<SDL_Surface> m_surface;
    std::unique_ptr<Platform::SurfaceCanvas> m_canvas;
    bool m_showNext = false;
    // The picture holds the last frame.
    bool m_lastFrameDrawn = false;
    HeadlessTextInput m_textInput;
    MemoryClipboard m_clipboard;
};

} // namespace Engine
