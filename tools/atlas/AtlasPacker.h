#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL.h>

namespace AtlasTool {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Packs pictures into rows of one sheet, tallest first, with a transparent gap around each so that filtering
// never bleeds a neighbour in. The sheet is SheetWidth wide, or as wide as its widest picture needs.
class AtlasPacker {
public:
    static constexpr int SheetWidth = 1024;
    // Full-screen pictures fit; beyond this a sheet would not load as one texture everywhere.
    static constexpr int MaxSheetWidth = 4096;
    static constexpr int Gap = 2;

    // Replaces a picture of the same name.
    void Add(const std::string& name, Surface picture);
    // Writes "<name>.png" and "<name>.json" into `folder`; throws std::runtime_error on failure.
    void Write(const std::string& folder, const std::string& atlasName);

private:
    std::map<std::string, Surface> m_pictures;
};

} // namespace AtlasTool
