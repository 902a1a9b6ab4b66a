#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"
#include "engine/ui/WidgetCache.h"
#include "platform/math/Vector2.h"

namespace UI {

class Painter;
class Panel;

// Something shown on the canvas: a rectangle of Width x Height design pixels around the object's position
// (Pivot (0, 0) puts the position at the bottom-left corner, (0.5, 0.5) at the centre), scaled by the
// object's scale and drawn turned about the position by its angle (Transform::Angle; its touch area and
// WorldRect stay upright). A plain Widget draws nothing: it sizes and fades what lies below it. Alpha
// multiplies down the hierarchy through widgets and panels. Within its panel a widget draws by sorting layer,
// sorting order, depth, then hierarchy order (DrawOrder.h).
class Widget : public Engine::Component {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Sizes below 0 become 0. Keeps a box collider on the object in step when AutoResizeBoxCollider is set.
    void SetDimensions(int width, int height);
    void SetWidth(int width) { SetDimensions(width, m_height); }
    void SetHeight(int height) { SetDimensions(m_width, height); }
    Engine::Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Engine::Vector2 pivot);

    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    // Layers are named in the setting "ui.sortingLayers", lowest first; throws std::invalid_argument for a
    // name not listed there.
    const std::string& SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(const std::string& layer);
    int SortingLayerIndex() const { return m_sortingLayerIndex; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    const Colour& GetColour() const { return m_colour; }
    void SetColour(const Colour& colour);
    float Alpha() const { return m_colour.a; }
    void SetAlpha(float alpha);
    // Own alpha times that of the nearest widget or panel above. Kept until an alpha or the hierarchy changes.
    float FinalAlpha() const;

    bool AutoResizeBoxCollider() const { return m_autoResizeBoxCollider; }
    void SetAutoResizeBoxCollider(bool on);

    // The nearest panel on this object or above it; null when there is none. Kept until the hierarchy changes.
    Panel* GetPanel() const;
    // The rectangle on the canvas, in widget space, after the scales of the hierarchy.
    Rect WorldRect() const;
    // Active, enabled, not fully transparent and of some size: it would be drawn.
    bool IsShown() const;

    // Counts changes of what the widget shows, so caches know when to refresh.
    unsigned Revision() const { return m_revision; }
    void MarkAsChanged() { ++m_revision; }

    // Draws the widget in `area` (its WorldRect) at `alpha` (its FinalAlpha).
    virtual void Draw(Painter& painter, const Rect& area, float alpha) const;
    // Before a frame is drawn: tells the painter the atlas sprites Draw will draw (Painter::Announce), so the
    // pages it lacks load together first. Announces none.
    virtual void AnnounceSprites(Painter& painter) const;

protected:
    void Awake() override;

private:
    void syncBoxCollider();

    int m_width = 100;
    int m_height = 100;
    Engine::Vector2 m_pivot{0.5f, 0.5f};
    int m_depth = 0;
    std::string m_sortingLayer = "Default";
    int m_sortingLayerIndex = 0;
    int m_sortingOrder = 0;
    Colour m_colour;
    bool m_autoResizeBoxCollider = false;
    unsigned m_revision = 0;
    mutable HierarchyCache<Panel*> m_panel;
    mutable AlphaCache m_finalAlpha;
};

// The nearest Widget or Panel strictly above `object`'s own, for alpha.
float ParentAlpha(const Engine::Component& component);

} // namespace UI
