/*
 * Pairs each SDL object type with its own destroy function; overload resolution on the pointer
 * type picks the right one.
 */
#include "platform/display/SdlDeleter.h"

#include <SDL.h>

namespace Engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

} // namespace Engine
