#include "platform/display/HeadlessDisplay.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

#include "platform/display/DesignSize.h"
#include "platform/display/Png.h"
#include "platform/graphics/SdlCanvas.h"

namespace Engine {

HeadlessDisplay::HeadlessDisplay(Drawing drawing)
    : m_drawing(drawing)
    , m_surface(SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_RGBA32))
{
    if (m_surface) {
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    }
    if (!m_renderer) {
        throw std::runtime_error(std::string("Could not make the headless canvas: ") + SDL_GetError());
    }
    m_canvas = std::make_unique<Platform::SdlCanvas>(*m_renderer);
}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::DrawFrame(const std::vector<Drawer>& drawers)
{
    if (m_drawing == Drawing::EveryFrame) {
        paint([&](Platform::Canvas& canvas) { runDrawers(canvas, drawers); });
        return;
    }
    m_lastFrame.Clear();
    runDrawers(m_lastFrame, drawers);
    m_lastFrameRecordedOnly = true;
}

void HeadlessDisplay::SaveScreenshot(const std::filesystem::path& file)
{
    if (m_lastFrameRecordedOnly) {
        paint([this](Platform::Canvas& canvas) { m_lastFrame.Replay(canvas); });
        m_lastFrame.Clear();
        m_lastFrameRecordedOnly = false;
    }
    WritePng(*m_surface, file);
}

template <typename Draw> void HeadlessDisplay::paint(Draw&& draw)
{
    m_canvas->BeginFrame(ClearColour);
    draw(*m_canvas);
    m_canvas->EndFrame();
    // Flushes the renderer's batched commands into the surface.
    SDL_RenderPresent(m_renderer.get());
}

} // namespace Engine
