#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace Platform {
class Image;
}

namespace UI {

// One font at one pixel size: a primary face and fallback faces for characters it lacks (CJK, symbols).
// Widths are sums of glyph advances without kerning, so measuring and drawing always agree.
class Font {
public:
    struct Face {
        std::string file;
        int index = 0;
    };

    // Text of one face and one colour, `x` pixels from the left of the picture. The runs of a line share the
    // primary face's baseline; the line starts `lineTop` pixels from the top.
    struct Run {
        std::string text;
        std::size_t face = 0;
        Platform::Rgba colour;
        int x = 0;
        int lineTop = 0;
    };

    // Opens every face that can be opened (a face that cannot is logged once and skipped); throws
    // std::runtime_error when none can.
    Font(const std::string& name, const std::vector<Face>& faces, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_name; }
    int PixelSize() const { return m_pixelSize; }
    int LineHeight() const;
    // The first face that has the character; the primary face when none has it.
    std::size_t FaceFor(char32_t codePoint) const;
    int Advance(std::size_t face, char32_t codePoint) const;
    std::size_t FaceCount() const;
    // The runs on a transparent picture of `width` x `height`; null when the picture cannot be made.
    std::shared_ptr<const Platform::Image> Render(int width, int height, const std::vector<Run>& runs) const;

private:
    struct OpenFaces;

    std::string m_name;
    int m_pixelSize;
    std::unique_ptr<OpenFaces> m_faces;
};

} // namespace UI
