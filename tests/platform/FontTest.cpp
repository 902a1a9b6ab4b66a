#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdint>
#include <vector>

#include "platform/fonts/FontLibrary.h"
#include "platform/graphics/ImagePixels.h"

namespace {

std::vector<std::uint8_t> pixelsOf(const Platform::Image& image)
{
    const SDL_Surface& surface = *image.GetPixels()->surface;
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    return {bytes, bytes + surface.pitch * surface.h};
}

} // namespace

// The fonts of one name share their opened faces whatever their sizes, so each must set its own size again
// after another font has used the face.
TEST(FontLibrary, FontsOfTwoSizesSharingTheirFacesEachKeepTheirOwnSize)
{
    auto& fonts = UI::FontLibrary::Instance();
    const UI::Font& small = fonts.Get("Arial.ttf", 20);
    const std::vector<UI::Font::Run> runs{{"Wag", 0, {0, 0, 0, 255}, 0, 0}};
    const auto before = small.Render(60, 30, runs);
    ASSERT_NE(before, nullptr);

    const UI::Font& large = fonts.Get("Arial.ttf", 40);
    EXPECT_GT(large.Advance(0, U'W'), small.Advance(0, U'W'));
    EXPECT_GT(large.LineHeight(), small.LineHeight());
    EXPECT_NE(large.Render(120, 60, runs), nullptr);

    const auto after = small.Render(60, 30, runs);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(pixelsOf(*after), pixelsOf(*before));
}
