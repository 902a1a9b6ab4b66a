#pragma once

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Widget.h"

namespace UI {

class Font;

// Text in a named font (FontLibrary.h) at a pixel size, in the widget's colour, with inline colour markup
// (TextMarkup.h). ResizeFreely makes the widget as large as the text; ResizeHeight wraps at the widget's width
// and grows its height; ClampContent wraps and shows only the lines that fit. A font that cannot be had is
// logged once and the label shows nothing.
class Label : public Widget {
public:
    // ShrinkContent keeps one line within the width, drawing it in a smaller size when it is too long.
    enum class Overflow { ResizeFreely, ResizeHeight, ClampContent, ShrinkContent };
    enum class Alignment { Left, Center, Right };

    Label();

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const std::string& FontName() const { return m_fontName; }
    void SetFontName(std::string name);
    int FontSize() const { return m_fontSize; }
    // The size the text is drawn in: the font size, unless shrunk to fit.
    int DrawnFontSize() const;
    void SetFontSize(int size);
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment);

    // What the player reads: the text without markup.
    std::string PlainText() const { return TextMarkup::Strip(m_text); }
    std::vector<TextRun> Runs() const { return TextMarkup::Parse(m_text); }
    // The text laid out for the current font, size and width; redone after any change.
    const TextBlock& Layout() const;

    void Draw(Painter& painter, const Rect& area, float alpha) const override;

private:
    void relayout() const;
    void shrinkToWidth() const;
    std::string cacheKey() const;

    std::string m_text;
    std::string m_fontName;
    int m_fontSize = 24;
    Overflow m_overflow = Overflow::ResizeFreely;
    Alignment m_alignment = Alignment::Center;
    mutable TextBlock m_layout;
    mutable unsigned m_layoutRevision = ~0u;
    mutable int m_drawnSize = 24;
};

} // namespace UI
