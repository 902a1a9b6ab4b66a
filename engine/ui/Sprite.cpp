/*
 * Holds which atlas picture to show and how much of it, leaving page loading and drawing to the
 * painter and natural sizes to AtlasLibrary.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/Painter.h"

namespace UI {

void Sprite::SetAtlas(std::string atlas)
{
    m_atlas = std::move(atlas);
    MarkAsChanged();
}

void Sprite::SetSpriteName(std::string name)
{
    if (name != m_spriteName) {
        m_spriteName = std::move(name);
        MarkAsChanged();
    }
}

void Sprite::MakePixelPerfect()
{
    if (const auto frame = AtlasLibrary::Instance().Find(m_atlas, m_spriteName)) {
        SetDimensions(frame->width, frame->height);
    }
}

bool Sprite::HasSprite() const
{
    return AtlasLibrary::Instance().Find(m_atlas, m_spriteName).has_value();
}

void Sprite::SetFillAmount(float amount)
{
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Sprite::Draw(Painter& painter, const Rect& area, float alpha) const
{
    if (m_spriteName.empty()) {
        return;
    }
    Colour tint = GetColour();
    // The given alpha replaces the colour's own; the two are not multiplied.
    tint.a = alpha;
    painter.DrawSprite(m_atlas, m_spriteName, area, tint, m_fill, m_fillAmount, m_flipX);
}

void Sprite::AnnounceSprites(Painter& painter) const
{
    // The same test as in Draw, so a sprite without a name does not request a page it will not
    // draw.
    if (!m_spriteName.empty()) {
        painter.Announce(m_atlas, m_spriteName);
    }
}

} // namespace UI
