#pragma once

// Inside the platform only: screenshots of the SDL backends.

#include <filesystem>

struct SDL_Surface;

namespace Engine {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(SDL_Surface& surface, const std::filesystem::path& file);

} // namespace Engine
