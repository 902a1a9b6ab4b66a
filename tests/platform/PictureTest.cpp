/*
 * Compares pictures by their raw pixel bytes. The font test draws the same text in a small size
 * before and after a larger font is used. The image test saves PNG files, decodes them all
 * together and compares each result with the same file decoded alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/fonts/FontLibrary.h"
#include "platform/graphics/ImagePixels.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::uint8_t> pixelsOf(const Platform::Image& image)
{
    const SDL_Surface& surface = *image.GetPixels()->surface;
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    // Copies pitch times height bytes, so any padding at the row ends is compared too.
    return {bytes, bytes + surface.pitch * surface.h};
}

} // namespace

// The fonts of one name share their opened faces whatever their sizes, so each must set its own size again
// after another font has used the face.
TEST(FontLibrary, FontsOfTwoSizesSharingTheirFacesEachKeepTheirOwnSize)
{
    auto& fonts = UI::FontLibrary::Instance();
    // This reference is used again after the larger font is fetched, so the library must keep the
    // earlier font alive and in place.
    const UI::Font& small = fonts.Get("Arial.ttf", 20);
    const std::vector<UI::Font::Run> runs{{"Wag", 0, {0, 0, 0, 255}, 0, 0}};
    const auto before = small.Render(60, 30, runs);
    ASSERT_NE(before, nullptr);

    const UI::Font& large = fonts.Get("Arial.ttf", 40);
    EXPECT_GT(large.Advance(0, U'W'), small.Advance(0, U'W'));
    EXPECT_GT(large.LineHeight(), small.LineHeight());
    // Drawing in the larger size comes right before the small font draws again, so a size left
    // behind on a shared face would change the second small picture.
    EXPECT_NE(large.Render(120, 60, runs), nullptr);

    const auto after = small.Render(60, 30, runs);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(pixelsOf(*after), pixelsOf(*before));
}

// Pictures decoded side by side come out as each decoded alone, in their order; bytes that are no picture give
// none.
TEST(Image, DecodesFilesSideBySideAsEachAlone)
{
    const TestSupport::TempDir dir;
    std::vector<std::vector<std::uint8_t>> files;
    for (int i = 0; i < 12; ++i) {
        // Widths run from 8 to 19 and no two are alike, so results in the wrong order would be
        // noticed.
        const Engine::SdlPtr<SDL_Surface> picture(
            SDL_CreateRGBSurfaceWithFormat(0, 8 + i, 4, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_NE(picture, nullptr);
        // The red value differs as well, and its highest, 11 * 20 = 220, still fits a byte.
        SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, static_cast<Uint8>(i * 20), 0, 99, 255));
        const auto png = dir / (std::to_string(i) + ".png");
        ASSERT_EQ(IMG_SavePNG(picture.get(), png.c_str()), 0);
        std::ifstream in(png, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr std::size_t NoPicture = 5;
    // The insertion moves the picture at index 5 to 6 and makes 13 entries. The bad one must yield
    // a null in its own place, not shorten the result or shift those after it.
    files.insert(files.begin() + NoPicture, std::vector<std::uint8_t>{1, 2, 3});

    const auto images = Platform::Image::DecodeAll(files);
    ASSERT_EQ(images.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto alone = Platform::Image::Decode(files[i]);
        if (i == NoPicture) {
            EXPECT_EQ(images[i], nullptr);
            continue;
        }
        ASSERT_NE(images[i], nullptr) << i;
        ASSERT_NE(alone, nullptr) << i;
        EXPECT_EQ(images[i]->Width(), alone->Width()) << i;
        EXPECT_EQ(pixelsOf(*images[i]), pixelsOf(*alone)) << i;
    }
}
