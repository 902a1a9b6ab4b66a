/*
 * Draws frames into one picture in memory and writes it out as PNG. DrawFrame and SaveScreenshot
 * share m_lastFrameDrawn: a skipped frame is painted at the screenshot, one already drawn is
 * written as it stands.
 */
#include "platform/display/HeadlessDisplay.h"

#include <SDL.h>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/display/DesignSize.h"
#include "platform/display/Png.h"
#include "platform/graphics/SurfaceCanvas.h"

namespace Engine {

HeadlessDisplay::HeadlessDisplay(Drawing drawing)
    : m_drawing(drawing)
    , m_surface(SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_RGBA32))
{
    if (!m_surface) {
        throw std::runtime_error(std::string("Could not make the headless canvas: ") + SDL_GetError());
    }
    m_canvas = std::make_unique<Platform::SurfaceCanvas>(*m_surface);
}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::DrawFrame(const std::vector<Drawer>& drawers)
{
    // Reading the announcement also clears it, so one ShowNextFrame call covers one frame; with
    // EveryFrame it is not looked at.
    m_lastFrameDrawn = m_drawing == Drawing::EveryFrame || std::exchange(m_showNext, false);
    if (m_lastFrameDrawn) {
        paint(drawers);
    }
}

void HeadlessDisplay::SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>& drawers)
{
    if (!m_lastFrameDrawn) {
        paint(drawers);
        // Another screenshot of the same frame then reuses the picture.
        m_lastFrameDrawn = true;
    }
    WritePng(*m_surface, file);
}

void HeadlessDisplay::paint(const std::vector<Drawer>& drawers)
{
    m_canvas->BeginFrame(ClearColour);
    runDrawers(*m_canvas, drawers);
    m_canvas->EndFrame();
}

} // namespace Engine
