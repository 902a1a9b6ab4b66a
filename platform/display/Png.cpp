/*
 * Saves a surface through SDL_image and turns its error code into an exception carrying SDL's
 * reason.
 */
#include "platform/display/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace Engine {

void WritePng(SDL_Surface& surface, const std::filesystem::path& file)
{
    if (IMG_SavePNG(&surface, file.c_str()) != 0) {
        throw std::runtime_error("Could not write screenshot " + file.string() + ": " + SDL_GetError());
    }
}

} // namespace Engine
