#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace UI {

// A picture from an atlas (AtlasLibrary.h), stretched over the widget's rectangle and tinted by its colour.
// A fill shows only part of it: from the left (Horizontal), from the bottom (Vertical) or clockwise from
// the top (Radial360), as far as FillAmount. A sprite the atlas lacks draws as a magenta check.
class Sprite : public Widget {
public:
    enum class FillDirection { None, Horizontal, Vertical, Radial360 };

    const std::string& Atlas() const { return m_atlas; }
    void SetAtlas(std::string atlas);
    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name);
    // The widget takes the sprite's natural size (unchanged when the sprite is missing).
    void MakePixelPerfect();
    // Whether the atlas has the sprite.
    bool HasSprite() const;

    FillDirection Fill() const { return m_fill; }
    void SetFill(FillDirection fill) { m_fill = fill; }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }

    void Draw(Painter& painter, const Rect& area, float alpha) const override;
    void AnnounceSprites(Painter& painter) const override;

private:
    std::string m_atlas = "UI";
    std::string m_spriteName;
    FillDirection m_fill = FillDirection::None;
    float m_fillAmount = 1;
    bool m_flipX = false;
};

} // namespace UI
