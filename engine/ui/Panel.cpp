/*
 * Works out a panel's draw order, opacity and clip window from its own settings and the panels
 * above it. Order, depth and visible area climb through ParentPanel, whose answer is cached, so
 * repeated queries need not walk the hierarchy again. Setters that affect order or opacity must
 * tell DrawOrder or AlphaCache, while clip rectangles are computed afresh on every call.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Widget.h"
#include "platform/display/DesignSize.h"

namespace UI {
Rect Panel::WholeCanvas()
{
    return {-Engine::DesignWidth / 2.0f, -Engine::DesignHeight / 2.0f, Engine::DesignWidth / 2.0f,
        Engine::DesignHeight / 2.0f};
}

int Panel::RenderOrder() const
{
    if (m_renderOrderSet) {
        return m_renderOrder;
    }
    const Panel* parent = ParentPanel();
    return parent != nullptr ? parent->RenderOrder() : DefaultRenderOrder;
}

void Panel::SetRenderOrder(int order)
{
    m_renderOrder = order;
    m_renderOrderSet = true;
    DrawOrder::OrderChanged();
}

void Panel::SetDepth(int depth)
{
    if (depth != m_depth) {
        m_depth = depth;
        DrawOrder::OrderChanged();
    }
}

int Panel::EffectiveDepth() const
{
    const Panel* parent = ParentPanel();
    // Depths add up along the chain: depth 1 inside a panel of effective depth 10 gives 11.
    return m_depth + (parent != nullptr ? parent->EffectiveDepth() : 0);
}

void Panel::SetAlpha(float alpha)
{
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
    AlphaCache::AlphaChanged();
}

float Panel::FinalAlpha() const
{
    return m_finalAlpha.Get([this] { return m_alpha * ParentAlpha(*this); });
}

void Panel::SetClipping(Engine::Vector2 center, Engine::Vector2 size)
{
    m_clips = true;
    m_clipCenter = center;
    m_clipSize = size;
}

Rect Panel::WorldClipRect() const
{
    if (!m_clips) {
        return WholeCanvas();
    }
    const Engine::Vector3 origin = GetTransform().Position();
    const Engine::Vector3 scale = GetTransform().LossyScale();
    // Centre, offset and size are in local units, so the scale applies to them: origin 100, scale
    // 2, centre 0, offset -10 and size 40 span 40 to 120.
    const float cx = m_clipCenter.x + m_clipOffset.x;
    const float cy = m_clipCenter.y + m_clipOffset.y;
    const float x0 = origin.x + scale.x * (cx - m_clipSize.x / 2);
    const float x1 = origin.x + scale.x * (cx + m_clipSize.x / 2);
    const float y0 = origin.y + scale.y * (cy - m_clipSize.y / 2);
    const float y1 = origin.y + scale.y * (cy + m_clipSize.y / 2);
    // A negative scale swaps the edges, so they are put back in order here.
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

Rect Panel::VisibleRect() const
{
    Rect visible = WorldClipRect();
    for (const Panel* p = ParentPanel(); p != nullptr; p = p->ParentPanel()) {
        visible = visible.Intersect(p->WorldClipRect());
    }
    return visible;
}

Panel* Panel::ParentPanel() const
{
    return m_parentPanel.Get([this]() -> Panel* {
        // The search starts at the parent transform, so a panel never finds itself.
        for (const Engine::Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
            if (Panel* panel = t->Owner().GetComponent<Panel>()) {
                return panel;
            }
        }
        return nullptr;
    });
}

} // namespace UI
