#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Colour.h"
#include "engine/ui/TextMarkup.h"

namespace UI {

class Font;

// Text in one face and one colour, placed `x` pixels from its line's start.
struct TextPiece {
    std::string text;
    std::size_t face = 0;
    std::optional<Colour> colour;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

// Text laid out in lines, in pixels of the font.
struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
};

// Breaks text into lines at "\n" and, with a width limit, before words that would not fit: after spaces, and
// between Chinese or Japanese characters, which need none; a word longer than the limit is cut where it must.
class TextLayout {
public:
    // maxWidth 0: no limit.
    static TextBlock Lay(const Font& font, const std::vector<TextRun>& runs, int maxWidth);
};

} // namespace UI
