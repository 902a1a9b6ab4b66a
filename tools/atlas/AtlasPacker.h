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
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Packs pictures into rows, tallest first, with a transparent gap around each so that filtering never bleeds a
// neighbour in. The rows fill pages of at most PageHeight (a row taller than that has a page of its own): the
// game loads a page when it first draws one of its sprites and lets it go when none is drawn, so a scene holds
// the pages it shows rather than every sprite of the atlas, and no page takes long to decode. The pages are
// SheetWidth wide, or as wide as the widest picture needs.
class AtlasPacker {
public:
    static constexpr int SheetWidth = 1024;
    // Full-screen pictures fit; beyond this a sheet would not load as one texture everywhere.
    static constexpr int MaxSheetWidth = 4096;
    static constexpr int PageHeight = 256;
    static constexpr int Gap = 2;

    // Replaces a picture of the same name.
    void Add(const std::string& name, Surface picture);
    // Writes the pages "<name>.<page>.png" and their index "<name>.json" into `folder`, in place of the pages
    // an earlier run wrote; throws std::runtime_error on failure.
    void Write(const std::string& folder, const std::string& atlasName);

private:
    std::map<std::string, Surface> m_pictures;
};

} // namespace AtlasTool
