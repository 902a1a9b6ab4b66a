#include "platform/fonts/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdexcept>

#include "platform/graphics/ImagePixels.h"
#include "platform/log/Log.h"

namespace UI {
namespace {

struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

} // namespace

struct Font::OpenFaces {
    std::vector<std::unique_ptr<TTF_Font, Closer>> faces;
};

Font::Font(const std::string& name, const std::vector<Face>& faces, int pixelSize)
    : m_name(name)
    , m_pixelSize(pixelSize)
    , m_faces(std::make_unique<OpenFaces>())
{
    for (const Face& face : faces) {
        TTF_Font* opened = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (opened == nullptr) {
            Platform::Log::Warning("Font " + name + ": cannot open " + face.file + " face " + std::to_string(face.index)
                + ": " + TTF_GetError());
            continue;
        }
        TTF_SetFontKerning(opened, 0);
        m_faces->faces.emplace_back(opened);
    }
    if (m_faces->faces.empty()) {
        throw std::runtime_error("Font " + name + " has no face that opens");
    }
}

Font::~Font() = default;

int Font::LineHeight() const
{
    return TTF_FontLineSkip(m_faces->faces.front().get());
}

std::size_t Font::FaceFor(char32_t codePoint) const
{
    for (std::size_t i = 0; i < m_faces->faces.size(); ++i) {
        if (TTF_GlyphIsProvided32(m_faces->faces[i].get(), codePoint) != 0) {
            return i;
        }
    }
    return 0;
}

int Font::Advance(std::size_t face, char32_t codePoint) const
{
    int advance = 0;
    if (TTF_GlyphMetrics32(m_faces->faces.at(face).get(), codePoint, nullptr, nullptr, nullptr, nullptr, &advance)
        != 0) {
        return 0;
    }
    return advance;
}

std::size_t Font::FaceCount() const
{
    return m_faces->faces.size();
}

std::shared_ptr<const Platform::Image> Font::Render(int width, int height, const std::vector<Run>& runs) const
{
    Engine::SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        return nullptr;
    }
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    const int primaryAscent = TTF_FontAscent(m_faces->faces.front().get());
    for (const Run& run : runs) {
        TTF_Font* face = m_faces->faces.at(run.face).get();
        const SDL_Color colour{run.colour.r, run.colour.g, run.colour.b, run.colour.a};
        Engine::SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(face, run.text.c_str(), colour));
        if (!glyphs) {
            continue;
        }
        // Copied, not blended: the glyphs' own alpha is what the picture keeps.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{run.x, run.lineTop + primaryAscent - TTF_FontAscent(face), 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, picture.get(), &at);
    }
    return std::make_shared<const Platform::Image>(
        std::make_unique<Platform::Image::Pixels>(Platform::Image::Pixels{std::move(picture)}));
}

} // namespace UI
