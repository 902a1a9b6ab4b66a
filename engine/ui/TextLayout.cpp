/*
 * Turns coloured runs into measured lines. Lay flattens the runs into glyphs until a newline or
 * the end, layParagraph chooses where that paragraph breaks, and makeLine joins neighbouring
 * glyphs into pieces. Breaks are judged on the flattened glyphs, so a colour change inside a word
 * does not let the line break there.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "platform/fonts/Font.h"
#include "engine/ui/Utf8.h"

namespace UI {
namespace {

// The bytes and the colour point into the runs given to Lay, so a glyph must not outlive that
// call.
struct Glyph {
    char32_t code;
    std::string_view bytes;
    std::size_t face;
    int advance;
    const std::optional<Colour>* colour;
};

// Ideographs and kana may break anywhere; Hangul words are spaced like Latin ones.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

TextLine makeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end)
{
    // Trailing spaces are left out of the width, so they do not shift aligned text.
    while (end > begin && glyphs[end - 1].code == U' ') {
        --end;
    }
    TextLine line;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& g = glyphs[i];
        const bool extend
            = !line.pieces.empty() && line.pieces.back().face == g.face && line.pieces.back().colour == *g.colour;
        if (!extend) {
            line.pieces.push_back({"", g.face, *g.colour, line.width, 0});
        }
        line.pieces.back().text += g.bytes;
        line.pieces.back().width += g.advance;
        line.width += g.advance;
    }
    return line;
}

// A line may break before glyph `i` when it follows a space or borders a character that breaks anywhere.
bool breakBefore(const std::vector<Glyph>& glyphs, std::size_t i)
{
    return i > 0
        && (glyphs[i - 1].code == U' ' || breaksAnywhere(glyphs[i - 1].code) || breaksAnywhere(glyphs[i].code));
}

// With glyphs 10 wide and a limit of 50, "ab cde" overflows at "e"; the last break is before "c",
// so the lines are "ab" and "cde".
void layParagraph(const std::vector<Glyph>& glyphs, int maxWidth, std::vector<TextLine>& out)
{
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0; // 0: none inside the current line
    int width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // A space may run past the limit, as makeLine trims it. Requiring i > lineStart gives each
        // line at least one glyph, even one wider than the limit.
        if (maxWidth > 0 && i > lineStart && width + g.advance > maxWidth && g.code != U' ') {
            const std::size_t cut = breakBefore(glyphs, i) ? i : (lastBreak > lineStart ? lastBreak : i);
            out.push_back(makeLine(glyphs, lineStart, cut));
            lineStart = cut;
            // Stops at glyph i at the latest, which is not a space.
            while (glyphs[lineStart].code == U' ') {
                ++lineStart;
            }
            width = 0;
            lastBreak = 0;
            // Measures again the glyphs carried over from the broken line and finds the breaks
            // among them.
            for (std::size_t k = lineStart; k < i; ++k) {
                width += glyphs[k].advance;
                if (k > lineStart && breakBefore(glyphs, k)) {
                    lastBreak = k;
                }
            }
        }
        if (i > lineStart && breakBefore(glyphs, i)) {
            lastBreak = i;
        }
        width += g.advance;
    }
    // Also runs for an empty paragraph, so a blank line keeps its height.
    out.push_back(makeLine(glyphs, lineStart, glyphs.size()));
}

} // namespace

TextBlock TextLayout::Lay(const Font& font, const std::vector<TextRun>& runs, int maxWidth)
{
    TextBlock block;
    block.lineHeight = font.LineHeight();
    std::vector<Glyph> paragraph;
    const auto flush = [&] {
        layParagraph(paragraph, maxWidth, block.lines);
        paragraph.clear();
    };
    for (const TextRun& run : runs) {
        for (const Utf8Char& c : DecodeUtf8(run.text)) {
            if (c.codePoint == U'\n') {
                flush();
                continue;
            }
            // Dropped so that "\r\n" makes one break.
            if (c.codePoint == U'\r') {
                continue;
            }
            const std::size_t face = font.FaceFor(c.codePoint);
            paragraph.push_back({c.codePoint, c.bytes, face, font.Advance(face, c.codePoint), &run.colour});
        }
    }
    flush();
    for (const TextLine& line : block.lines) {
        block.width = std::max(block.width, line.width);
    }
    block.height = block.lineHeight * static_cast<int>(block.lines.size());
    return block;
}

} // namespace UI
