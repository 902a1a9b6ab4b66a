#include "platform/display/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

#include "platform/log/Guarded.h"

namespace Engine {
namespace {

constexpr SDL_Color ClearColour{24, 28, 40, 255};

} // namespace

void Display::drawCanvas(SDL_Renderer& renderer, const std::vector<Drawer>& drawers)
{
    SDL_SetRenderDrawColor(&renderer, ClearColour.r, ClearColour.g, ClearColour.b, ClearColour.a);
    SDL_RenderClear(&renderer);
    for (const Drawer& drawer : drawers) {
        RunGuarded("A drawer", [&] { drawer(renderer); });
    }
}

void Display::writePng(SDL_Surface& surface, const std::filesystem::path& file)
{
    if (IMG_SavePNG(&surface, file.c_str()) != 0) {
        throw std::runtime_error("Could not write screenshot " + file.string() + ": " + SDL_GetError());
    }
}

} // namespace Engine
