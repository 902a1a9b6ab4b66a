#pragma once

#include <memory>

#include "platform/display/Display.h"
#include "platform/display/SdlDeleter.h"

namespace Platform {
class SdlCanvas;
}

namespace Engine {

// Draws every frame into an RGBA surface in memory with SDL's software renderer; needs no video device.
class HeadlessDisplay final : public Display {
public:
    // Throws std::runtime_error when SDL cannot make the surface or its renderer.
    HeadlessDisplay();
    ~HeadlessDisplay() override;

    DisplayEvents PumpEvents() override { return {}; }
    void DrawFrame(const std::vector<Drawer>& drawers) override;
    void SaveScreenshot(const std::filesystem::path& file) override;

private:
    SdlPtr<SDL_Surface> m_surface;
    SdlPtr<SDL_Renderer> m_renderer;
    std::unique_ptr<Platform::SdlCanvas> m_canvas;
};

} // namespace Engine
