/*
 * Keeps a label's layout in step with its text, font, size and width, and hands it to the painter.
 * Layout() lays the text out again when the widget's revision differs from the one the layout was
 * made at, so Draw and DrawnFontSize go through it before they read the drawn size.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/Painter.h"
#include "platform/fonts/FontLibrary.h"

namespace UI {

Label::Label()
    : m_fontName(FontLibrary::DefaultFontName())
{
}

void Label::SetText(std::string text)
{
    if (text != m_text) {
        m_text = std::move(text);
        MarkAsChanged();
        relayout();
    }
}

void Label::SetFontName(std::string name)
{
    if (name != m_fontName) {
        m_fontName = std::move(name);
        MarkAsChanged();
        relayout();
    }
}

void Label::SetFontSize(int size)
{
    if (size != m_fontSize) {
        m_fontSize = std::max(size, 1);
        MarkAsChanged();
        relayout();
    }
}

void Label::SetOverflow(Overflow overflow)
{
    m_overflow = overflow;
    MarkAsChanged();
    relayout();
}

void Label::SetAlignment(Alignment alignment)
{
    m_alignment = alignment;
    // Lines are laid out without regard to alignment; the painter applies it when it renders and
    // places the text.
    MarkAsChanged();
}

const TextBlock& Label::Layout() const
{
    if (m_layoutRevision != Revision()) {
        relayout();
    }
    return m_layout;
}

int Label::DrawnFontSize() const
{
    Layout();
    return m_drawnSize;
}

void Label::relayout() const
{
    // Cleared first, so a font that cannot be found leaves an empty block, which Draw skips.
    m_layout = {};
    m_drawnSize = m_fontSize;
    if (m_overflow == Overflow::ShrinkContent) {
        shrinkToWidth();
    } else if (const Font* font = FontLibrary::Instance().Find(m_fontName, m_fontSize)) {
        const int wrapWidth = m_overflow == Overflow::ResizeFreely ? 0 : Width();
        m_layout = TextLayout::Lay(*font, Runs(), wrapWidth);
    }
    // Resizing changes the revision, which this layout already answers.
    auto& self = const_cast<Label&>(*this);
    if (m_overflow == Overflow::ResizeFreely) {
        self.SetDimensions(m_layout.width, m_layout.height);
    } else if (m_overflow == Overflow::ResizeHeight) {
        self.SetDimensions(Width(), m_layout.height);
    }
    m_layoutRevision = Revision();
}

void Label::shrinkToWidth() const
{
    // Down to half the size at most: smaller than that is no longer read, and the line may as well run over.
    const int smallest = std::max(m_fontSize / 2, 1);
    const std::vector<TextRun> runs = Runs();
    for (int size = m_fontSize;; --size) {
        const Font* font = FontLibrary::Instance().Find(m_fontName, size);
        if (font == nullptr) {
            // If only a smaller size is missing, the last layout stays, together with the drawn
            // size that belongs to it.
            return;
        }
        m_layout = TextLayout::Lay(*font, runs, 0);
        m_drawnSize = size;
        if (m_layout.width <= Width() || size <= smallest) {
            return;
        }
        // Straight to the size the width allows, then a step at a time where rounding left it a little wide.
        size = std::max(std::min(size, size * Width() / std::max(m_layout.width, 1) + 1), smallest + 1);
    }
}

std::string Label::cacheKey() const
{
    const Colour& c = GetColour();
    // Whatever changes the rendered picture must be part of this key, or a stale picture is drawn.
    // Alpha stays out because it is applied when the picture is drawn. The text comes last, as it
    // may hold line breaks itself.
    return m_fontName + '\n' + std::to_string(m_drawnSize) + '\n' + std::to_string(Width()) + '\n'
        + std::to_string(static_cast<int>(m_overflow)) + '\n' + std::to_string(static_cast<int>(m_alignment)) + '\n'
        + std::to_string(c.Byte(c.r)) + ',' + std::to_string(c.Byte(c.g)) + ',' + std::to_string(c.Byte(c.b)) + '\n'
        + m_text;
}

void Label::Draw(Painter& painter, const Rect& area, float alpha) const
{
    const TextBlock& block = Layout();
    if (block.lines.empty() || block.width == 0) {
        return;
    }
    const Font* font = FontLibrary::Instance().Find(m_fontName, m_drawnSize);
    if (font == nullptr) {
        return;
    }
    // A height of 50 with lines of 24 shows two lines; one line is shown even when the height is
    // too small for it.
    const int lineCount = m_overflow == Overflow::ClampContent
        ? std::min(static_cast<int>(block.lines.size()), std::max(Height() / std::max(block.lineHeight, 1), 1))
        : static_cast<int>(block.lines.size());
    const Engine::Vector3 scale = GetTransform().LossyScale();
    painter.DrawText(*font, block, lineCount, cacheKey(), GetColour(), m_alignment, area,
        {std::abs(scale.x), std::abs(scale.y)}, alpha);
}

} // namespace UI
