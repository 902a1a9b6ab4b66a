#include "platform/fonts/Font.h"

#include <SDL_ttf.h>
#include <stdexcept>

#include "platform/log/Log.h"

namespace UI {

void Font::Closer::operator()(_TTF_Font* font) const
{
    TTF_CloseFont(font);
}

Font::Font(const std::string& name, const std::vector<Face>& faces, int pixelSize)
    : m_name(name)
    , m_pixelSize(pixelSize)
{
    for (const Face& face : faces) {
        TTF_Font* opened = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (opened == nullptr) {
            Platform::Log::Warning("Font " + name + ": cannot open " + face.file + " face " + std::to_string(face.index)
                + ": " + TTF_GetError());
            continue;
        }
        TTF_SetFontKerning(opened, 0);
        m_faces.emplace_back(opened);
    }
    if (m_faces.empty()) {
        throw std::runtime_error("Font " + name + " has no face that opens");
    }
}

Font::~Font() = default;

int Font::LineHeight() const
{
    return TTF_FontLineSkip(m_faces.front().get());
}

std::size_t Font::FaceFor(char32_t codePoint) const
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (TTF_GlyphIsProvided32(m_faces[i].get(), codePoint) != 0) {
            return i;
        }
    }
    return 0;
}

int Font::Advance(std::size_t face, char32_t codePoint) const
{
    int advance = 0;
    if (TTF_GlyphMetrics32(m_faces.at(face).get(), codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        return 0;
    }
    return advance;
}

_TTF_Font* Font::Handle(std::size_t face) const
{
    return m_faces.at(face).get();
}

} // namespace UI
