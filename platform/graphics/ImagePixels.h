#pragma once

// Inside the platform only: the pixels of an Image are an SDL surface.

#include "platform/display/SdlDeleter.h"
#include "platform/graphics/Image.h"

namespace Platform {

struct Image::Pixels {
    Engine::SdlPtr<SDL_Surface> surface;
};

} // namespace Platform
