#pragma once

#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace UI {

// One font at one pixel size: a primary face and fallback faces for characters it lacks (CJK, symbols).
// Widths are sums of glyph advances without kerning, so measuring and drawing always agree.
class Font {
public:
    struct Face {
        std::string file;
        int index = 0;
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
    std::size_t FaceCount() const { return m_faces.size(); }
    _TTF_Font* Handle(std::size_t face) const;

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };

    std::string m_name;
    int m_pixelSize;
    std::vector<std::unique_ptr<_TTF_Font, Closer>> m_faces;
};

} // namespace UI
