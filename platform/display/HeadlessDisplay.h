#pragma once

#include <memory>

#include "platform/display/Display.h"
#include "platform/display/SdlDeleter.h"
#include "platform/graphics/CanvasRecording.h"

namespace Platform {
class SdlCanvas;
}

namespace Engine {

// Draws into an RGBA picture in memory with SDL's software renderer; needs no video device. Nobody looks at a
// headless frame until a screenshot is taken, so by default the drawers' work is only recorded each frame and
// the last frame is drawn when a screenshot asks for it: the drawers run every frame either way, and the
// screenshot shows the same pixels.
class HeadlessDisplay final : public Display {
public:
    enum class Drawing {
        WhenShown,
        // Every frame into the picture, for tests of drawing itself.
        EveryFrame
    };

    // Throws std::runtime_error when SDL cannot make the picture or its renderer.
    explicit HeadlessDisplay(Drawing drawing = Drawing::WhenShown);
    ~HeadlessDisplay() override;

    DisplayEvents PumpEvents() override { return {}; }
    void DrawFrame(const std::vector<Drawer>& drawers) override;
    void SaveScreenshot(const std::filesystem::path& file) override;

private:
    template <typename Draw> void paint(Draw&& draw);

    const Drawing m_drawing;
    SdlPtr<SDL_Surface> m_surface;
    SdlPtr<SDL_Renderer> m_renderer;
    std::unique_ptr<Platform::SdlCanvas> m_canvas;
    Platform::CanvasRecording m_lastFrame;
    bool m_lastFrameRecordedOnly = false;
};

} // namespace Engine
