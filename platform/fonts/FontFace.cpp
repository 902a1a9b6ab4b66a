#include "platform/fonts/FontFace.h"

#include <stdexcept>

namespace UI {
namespace {

// The size a face opens at before a font sets its own.
constexpr int OpeningSize = 16;

} // namespace

FontFace::FontFace(const std::string& file, int index)
    : m_font(TTF_OpenFontIndex(file.c_str(), OpeningSize, index))
    , m_pixelSize(OpeningSize)
{
    if (!m_font) {
        throw std::runtime_error("cannot open " + file + " face " + std::to_string(index) + ": " + TTF_GetError());
    }
    TTF_SetFontKerning(m_font.get(), 0);
}

FontFace::~FontFace() = default;

bool FontFace::Provides(char32_t codePoint) const
{
    return TTF_GlyphIsProvided32(m_font.get(), codePoint) != 0;
}

TTF_Font* FontFace::At(int pixelSize)
{
    if (pixelSize != m_pixelSize) {
        if (TTF_SetFontSize(m_font.get(), pixelSize) != 0) {
            // Whatever size the face was left at, the next call sets its own.
            m_pixelSize = 0;
            return nullptr;
        }
        m_pixelSize = pixelSize;
    }
    return m_font.get();
}

} // namespace UI
