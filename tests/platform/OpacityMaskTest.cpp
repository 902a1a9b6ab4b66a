/*
 * Checks which regions of an SDL surface count as opaque, using small surfaces made in memory. The
 * first test asks about each region twice, so a remembered answer must agree with the first one.
 * The second covers surfaces without alpha, with a colour key and with a palette.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/display/SdlDeleter.h"
#include "platform/graphics/OpacityMask.h"

namespace {

using Platform::PixelRect;

Engine::SdlPtr<SDL_Surface> surface(int width, int height, Uint32 format)
{
    Engine::SdlPtr<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    // The colour key test depends on this exact colour: making it the key turns every pixel
    // transparent.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    return s;
}

} // namespace

// Regions across the 64-pixel words of a row, around one translucent pixel, and partly or wholly off the picture.
TEST(OpacityMask, TellsWhetherARegionIsOpaqueThroughout)
{
    const auto picture = surface(130, 3, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect translucent{100, 1, 1, 1};
    // Alpha 254 is just short of opaque, so looking only for fully transparent pixels would miss
    // it.
    SDL_FillRect(picture.get(), &translucent, SDL_MapRGBA(picture->format, 10, 20, 30, 254));
    Platform::OpacityMask mask(*picture);
    // The region at 60 covers columns 60 to 69 and so crosses the word boundary at 64. The one at
    // 120, -5 is judged by its visible part, columns 120 to 129 of rows 0 to 2. Regions with no
    // pixel on the picture are not opaque.
    const struct {
        PixelRect region;
        bool opaque;
    } cases[] = {
        {{0, 0, 130, 3}, false},
        {{0, 0, 100, 3}, true},
        {{101, 0, 29, 3}, true},
        {{99, 1, 2, 1}, false},
        {{100, 2, 30, 1}, true},
        {{60, 0, 10, 3}, true},
        {{120, -5, 40, 20}, true},
        {{200, 0, 5, 5}, false},
        {{0, 0, 0, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.region.x) + "," + std::to_string(c.region.y) + " "
            + std::to_string(c.region.width) + "x" + std::to_string(c.region.height));
        EXPECT_EQ(mask.AllOpaque(c.region), c.opaque);
        EXPECT_EQ(mask.AllOpaque(c.region), c.opaque) << "remembered";
    }
}

// A picture without alpha is opaque; a colour key or a palette may make pixels transparent.
TEST(OpacityMask, PicturesWithoutAlphaAreOpaqueUnlessTheyHaveAColourKey)
{
    const PixelRect all{0, 0, 8, 8};
    const auto plain = surface(8, 8, SDL_PIXELFORMAT_RGB888);
    EXPECT_TRUE(Platform::OpacityMask(*plain).AllOpaque(all));
    const auto keyed = surface(8, 8, SDL_PIXELFORMAT_RGB888);
    SDL_SetColorKey(keyed.get(), SDL_TRUE, SDL_MapRGB(keyed->format, 10, 20, 30));
    EXPECT_FALSE(Platform::OpacityMask(*keyed).AllOpaque(all));
    const Engine::SdlPtr<SDL_Surface> indexed(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 8, SDL_PIXELFORMAT_INDEX8));
    EXPECT_FALSE(Platform::OpacityMask(*indexed).AllOpaque(all));
}
