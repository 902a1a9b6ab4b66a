/*
 * Gives SDL objects a single owner that frees them; the forward declarations let headers hold such
 * pointers without including SDL.h.
 */
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// Frees SDL objects held in SdlPtr.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <typename T> using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace Engine
