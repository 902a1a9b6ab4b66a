/*
 * Measures and draws text at one pixel size over faces that fonts of other sizes share. Since
 * another font may have resized a face in the meantime, measuring and rendering both ask At for
 * this size before using it. The index FaceFor returns is the one that Advance and Run take, and
 * it counts the faces the constructor kept, not those it was given.
 */
#include "platform/fonts/Font.h"

#include <SDL.h>
#include <stdexcept>

#include "platform/fonts/FontFace.h"
#include "platform/graphics/ImagePixels.h"
#include "platform/log/Log.h"

namespace UI {

Font::Font(const std::string& name, const std::vector<std::shared_ptr<FontFace>>& faces, int pixelSize)
    : m_name(name)
    , m_pixelSize(pixelSize)
{
    for (const std::shared_ptr<FontFace>& face : faces) {
        const TTF_Font* sized = face->At(pixelSize);
        if (sized == nullptr) {
            Platform::Log::Warning(
                "Font " + name + ": a face cannot take the size " + std::to_string(pixelSize) + ": " + TTF_GetError());
            continue;
        }
        // The first face that takes the size becomes the primary one and sets the line height,
        // even if it was not first in the list.
        if (m_faces.empty()) {
            m_lineHeight = TTF_FontLineSkip(sized);
        }
        m_faces.push_back({face, TTF_FontAscent(sized), {}});
    }
    if (m_faces.empty()) {
        throw std::runtime_error("Font " + name + " has no face that opens");
    }
}

Font::~Font() = default;

std::size_t Font::FaceFor(char32_t codePoint) const
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (m_faces[i].face->Provides(codePoint)) {
            return i;
        }
    }
    return 0;
}

int Font::Advance(std::size_t face, char32_t codePoint) const
{
    // An index beyond the kept faces throws std::out_of_range.
    const SizedFace& sized = m_faces.at(face);
    if (const auto it = sized.advances.find(codePoint); it != sized.advances.end()) {
        return it->second;
    }
    int advance = 0;
    TTF_Font* font = sized.face->At(m_pixelSize);
    if (font == nullptr || TTF_GlyphMetrics32(font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        advance = 0;
    }
    // A failed measurement is stored as 0 as well, so it is not tried again.
    sized.advances.emplace(codePoint, advance);
    return advance;
}

std::shared_ptr<const Platform::Image> Font::Render(int width, int height, const std::vector<Run>& runs) const
{
    Engine::SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        return nullptr;
    }
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    const int primaryAscent = m_faces.front().ascent;
    for (const Run& run : runs) {
        const SizedFace& sized = m_faces.at(run.face);
        TTF_Font* face = sized.face->At(m_pixelSize);
        // A run that cannot be drawn is left out, here and below, and the rest of the picture is
        // still made.
        if (face == nullptr) {
            continue;
        }
        const SDL_Color colour{run.colour.r, run.colour.g, run.colour.b, run.colour.a};
        Engine::SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(face, run.text.c_str(), colour));
        if (!glyphs) {
            continue;
        }
        // Copied, not blended: the glyphs' own alpha is what the picture keeps.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        // Lines up the baselines: with a primary ascent of 20 and a fallback ascent of 17, the
        // fallback's glyphs start 3 pixels below lineTop.
        SDL_Rect at{run.x, run.lineTop + primaryAscent - sized.ascent, 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, picture.get(), &at);
    }
    return std::make_shared<const Platform::Image>(
        std::make_unique<Platform::Image::Pixels>(Platform::Image::Pixels{std::move(picture)}));
}

} // namespace UI
