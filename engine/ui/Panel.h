#pragma once

#include "engine/Component.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/WidgetCache.h"
#include "platform/math/Vector2.h"

namespace UI {

// A group of widgets drawn together: the widgets on its object and below it, down to the next panel. Panels
// draw in order of render order, then depth, then hierarchy order. A panel inside another takes its render
// order from it unless one is set, and its depth counts from its parent panel's, so a child panel at depth 1
// lies just above its parent. A panel can clip its widgets (and their touches) to a region in its own local
// space; moving the panel and shifting the clip offset the other way scrolls its content under a fixed window.
class Panel : public Engine::Component {
public:
    static constexpr int DefaultRenderOrder = 3000;
    static Rect WholeCanvas();

    int RenderOrder() const;
    void SetRenderOrder(int order);
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    // Own depth plus every parent panel's.
    int EffectiveDepth() const;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    float FinalAlpha() const;

    bool Clips() const { return m_clips; }
    // A clip window of `size` centred on `center`, in the panel's local space.
    void SetClipping(Engine::Vector2 center, Engine::Vector2 size);
    void SetNoClipping() { m_clips = false; }
    Engine::Vector2 ClipCenter() const { return m_clipCenter; }
    Engine::Vector2 ClipSize() const { return m_clipSize; }
    Engine::Vector2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Engine::Vector2 offset) { m_clipOffset = offset; }
    // The window on the canvas; the whole canvas when the panel does not clip.
    Rect WorldClipRect() const;
    // Intersection of this panel's window with those of every clipping panel above it.
    Rect VisibleRect() const;

    // Kept until the hierarchy changes.
    Panel* ParentPanel() const;

private:
    int m_renderOrder = DefaultRenderOrder;
    bool m_renderOrderSet = false;
    int m_depth = 0;
    float m_alpha = 1;
    bool m_clips = false;
    Engine::Vector2 m_clipCenter;
    Engine::Vector2 m_clipSize;
    Engine::Vector2 m_clipOffset;
    mutable HierarchyCache<Panel*> m_parentPanel;
    mutable AlphaCache m_finalAlpha;
};

} // namespace UI
