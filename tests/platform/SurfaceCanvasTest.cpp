#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics/ImagePixels.h"
#include "platform/graphics/SurfaceCanvas.h"

namespace {

using Platform::Rgba;

Rgba pixelOf(const SDL_Surface& surface, int x, int y)
{
    const auto* line = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    Rgba c;
    SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(line)[x], surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Each channel within one step of rounding.
bool near(Rgba a, Rgba b)
{
    auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string text(Rgba c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

// A 40 x 20 picture cleared black, drawn on as a display draws.
struct Target {
    Engine::SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32)};
    Platform::SurfaceCanvas canvas{*surface};

    Target() { canvas.BeginFrame(Black); }
    Rgba At(int x, int y) const { return pixelOf(*surface, x, y); }
    bool Untouched() const
    {
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (!(At(x, y) == Black)) {
                    return false;
                }
            }
        }
        return true;
    }
};

// Two pixels: red on the left, blue on the right.
std::shared_ptr<const Platform::Image> redBlue()
{
    return Platform::SurfaceCanvas::Paint(2, 1, [](Platform::Canvas& canvas) {
        canvas.FillRect({0, 0, 1, 1}, Red);
        canvas.FillRect({1, 0, 1, 1}, Blue);
    });
}

} // namespace

// Translucent shapes that share an edge blend each pixel once, so a square of two triangles shows no seam, and
// nothing spills past the clip.
TEST(SurfaceCanvas, ShapesSharingAnEdgeCoverEachPixelOnceInsideTheClip)
{
    Target target;
    target.canvas.SetClip({0, 0, 20, 20});
    const Rgba half{255, 255, 255, 128};
    target.canvas.FillPolygon({{2, 2}, {30, 2}, {30, 18}}, half);
    target.canvas.FillPolygon({{2, 2}, {30, 18}, {2, 18}}, half);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 2 && x < 20 && y >= 2 && y < 18;
            const Rgba expected = inside ? Rgba{128, 128, 128, 255} : Black;
            ASSERT_TRUE(near(target.At(x, y), expected)) << x << "," << y << " is " << text(target.At(x, y));
        }
    }
}

// A picture painted on a transparent image keeps its colour and its translucency apart, so it looks the same
// when drawn later as when drawn straight on the target.
TEST(SurfaceCanvas, APicturePaintedTranslucentLooksAsTheShapeDrawnStraight)
{
    const Rgba halfRed{255, 0, 0, 128};
    const auto picture = Platform::SurfaceCanvas::Paint(4, 4, [&](Platform::Canvas& canvas) {
        canvas.FillPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, halfRed);
    });
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(near(pixelOf(*picture->GetPixels()->surface, 1, 1), halfRed));

    Target straight;
    straight.canvas.FillPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, halfRed);
    Target drawn;
    drawn.canvas.DrawImage(picture, {0, 0, 4, 4}, {0, 0, 4, 4}, {255, 255, 255, 255}, false, 0);
    EXPECT_TRUE(near(drawn.At(1, 1), straight.At(1, 1))) << text(drawn.At(1, 1)) << " for " << text(straight.At(1, 1));
    EXPECT_TRUE(near(drawn.At(1, 1), {128, 0, 0, 255}));
}

// A picture of red beside blue, stretched over (10, 5)-(30, 15) every way the canvas can lay it.
TEST(SurfaceCanvas, PicturesAreStretchedMirroredTurnedTintedAndFannedAsAsked)
{
    // A canvas draws a picture from its own copy, taking the image's pixels: each case has a picture of its own.
    std::shared_ptr<const Platform::Image> picture;
    using Draw = std::function<void(Platform::Canvas&)>;
    const Rgba white{255, 255, 255, 255};
    const Platform::CanvasRect area{10, 5, 20, 10};
    const auto fan = [&](Engine::Vector2 leftPoint, Engine::Vector2 rightPoint) {
        return Draw([&picture, white, leftPoint, rightPoint](Platform::Canvas& canvas) {
            canvas.DrawImageFan(picture,
                {{{10, 5}, leftPoint}, {{30, 5}, rightPoint}, {{30, 15}, {rightPoint.x, 1}},
                    {{10, 15}, {leftPoint.x, 1}}},
                white);
        });
    };
    struct Case {
        std::string name;
        Draw draw;
        Rgba left;
        Rgba right;
    };
    const std::vector<Case> cases{
        {"upright",
            [&](auto& c) {
                c.DrawImage(picture, {0, 0, 2, 1}, area, white, false, 0);
            },
            Red, Blue},
        {"mirrored",
            [&](auto& c) {
                c.DrawImage(picture, {0, 0, 2, 1}, area, white, true, 0);
            },
            Blue, Red},
        {"half turned",
            [&](auto& c) {
                c.DrawImage(picture, {0, 0, 2, 1}, area, white, false, 180);
            },
            Blue, Red},
        {"mirrored and half turned",
            [&](auto& c) {
                c.DrawImage(picture, {0, 0, 2, 1}, area, white, true, 180);
            },
            Red, Blue},
        {"tinted and faded",
            [&](auto& c) {
                c.DrawImage(picture, {0, 0, 2, 1}, area, {255, 0, 255, 128}, false, 0);
            },
            {128, 0, 0, 255}, {0, 0, 128, 255}},
        {"the right pixel only",
            [&](auto& c) {
                c.DrawImage(picture, {1, 0, 1, 1}, area, white, false, 0);
            },
            Blue, Blue},
        {"fanned", fan({0, 0}, {2, 0}), Red, Blue},
        {"fanned mirrored", fan({2, 0}, {0, 0}), Blue, Red},
    };
    for (const Case& c : cases) {
        Target target;
        picture = redBlue();
        c.draw(target.canvas);
        EXPECT_TRUE(near(target.At(12, 10), c.left)) << c.name << ": " << text(target.At(12, 10));
        EXPECT_TRUE(near(target.At(27, 10), c.right)) << c.name << ": " << text(target.At(27, 10));
        EXPECT_EQ(target.At(5, 10), Black) << c.name;
        EXPECT_EQ(target.At(35, 10), Black) << c.name;
    }
}

// Coordinates that are no number, or no area, draw nothing rather than writing anywhere, and pixels of another
// size are refused rather than written as if they were 32-bit.
TEST(SurfaceCanvas, NothingIsWrittenForCoordinatesWithoutANumberOrAreaNorOnPixelsOfAnotherSize)
{
    const float nan = std::nanf("");
    const auto picture = redBlue();
    Target target;
    target.canvas.FillPolygon({{nan, 0}, {30, nan}, {nan, nan}}, Red);
    target.canvas.FillPolygon({{5, 5}, {30, 5}, {17, 5}}, Red);
    target.canvas.FillRect({nan, nan, 10, 10}, Red);
    target.canvas.DrawImage(picture, {0, 0, 2, 1}, {nan, 0, 20, 10}, {255, 255, 255, 255}, false, 30);
    target.canvas.DrawImage(picture, {0, 0, 2, 1}, {10, 5, nan, nan}, {255, 255, 255, 255}, false, 0);
    target.canvas.DrawImage(picture, {5, 5, 2, 1}, {10, 5, 20, 10}, {255, 255, 255, 255}, false, 0);
    target.canvas.DrawImageFan(picture, {{{10, 5}, {0, 0}}, {{20, 5}, {1, 0}}, {{30, 5}, {2, 0}}}, Red);
    EXPECT_TRUE(target.Untouched());

    const Engine::SdlPtr<SDL_Surface> narrow(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_THROW(Platform::SurfaceCanvas{*narrow}, std::invalid_argument);
}
