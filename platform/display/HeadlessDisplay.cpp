#include "platform/display/HeadlessDisplay.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

#include "platform/display/DesignSize.h"

namespace Engine {

HeadlessDisplay::HeadlessDisplay()
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_RGBA32))
{
    if (m_surface) {
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    }
    if (!m_renderer) {
        throw std::runtime_error(std::string("Could not make the headless canvas: ") + SDL_GetError());
    }
}

void HeadlessDisplay::DrawFrame(const std::vector<Drawer>& drawers)
{
    drawCanvas(*m_renderer, drawers);
    // Flushes the renderer's batched commands into the surface.
    SDL_RenderPresent(m_renderer.get());
}

void HeadlessDisplay::SaveScreenshot(const std::filesystem::path& file)
{
    writePng(*m_surface, file);
}

} // namespace Engine
