#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace Platform {
class Image;
}

namespace UI {

class FontFace;

// One font at one pixel size: a primary face and fallback faces for characters it lacks (CJK, symbols).
// Widths are sums of glyph advances without kerning, so measuring and drawing always agree. The faces are
// shared with the fonts of other sizes (FontLibrary); this font keeps the metrics of its own size.
class Font {
public:
    // Text of one face and one colour, `x` pixels from the left of the picture. The runs of a line share the
    // primary face's baseline; the line starts `lineTop` pixels from the top.
    struct Run {
        std::string text;
        std::size_t face = 0;
        Platform::Rgba colour;
        int x = 0;
        int lineTop = 0;
    };

    // Uses every face that can take the size (one that cannot is logged and skipped); throws
    // std::runtime_error when none can.
    Font(const std::string& name, const std::vector<std::shared_ptr<FontFace>>& faces, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_name; }
    int PixelSize() const { return m_pixelSize; }
    int LineHeight() const { return m_lineHeight; }
    // The first face that has the character; the primary face when none has it.
    std::size_t FaceFor(char32_t codePoint) const;
    int Advance(std::size_t face, char32_t codePoint) const;
    std::size_t FaceCount() const { return m_faces.size(); }
    // The runs on a transparent picture of `width` x `height`; null when the picture cannot be made.
    std::shared_ptr<const Platform::Image> Render(int width, int height, const std::vector<Run>& runs) const;

private:
    struct SizedFace {
        std::shared_ptr<FontFace> face;
        int ascent = 0;
        // Measured once: laying out text asks for the same few characters over and over.
        mutable std::unordered_map<char32_t, int> advances;
    };

    std::string m_name;
    int m_pixelSize;
    int m_lineHeight = 0;
    std::vector<SizedFace> m_faces;
};

} // namespace UI
