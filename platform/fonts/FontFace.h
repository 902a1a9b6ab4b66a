#pragma once

#include <SDL_ttf.h>
#include <memory>
#include <string>

namespace UI {

// One face of a font file, opened once for the run and shared by the fonts of every size that use it: an opened
// face holds its file's tables (a CJK face several megabytes), so a face per font name and size would hold them
// many times over. Platform only; main thread only.
class FontFace {
public:
    // Throws std::runtime_error with the renderer's reason when the face cannot be opened.
    FontFace(const std::string& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Whether the face has a glyph for the character, whatever the size.
    bool Provides(char32_t codePoint) const;
    // The face set to `pixelSize` for the calls that follow, null when it cannot take that size; setting it
    // again to the size it has costs nothing.
    TTF_Font* At(int pixelSize);

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::unique_ptr<TTF_Font, Closer> m_font;
    int m_pixelSize = 0;
};

} // namespace UI
