/*
 * Holds the size, order, colour and alpha of a rectangle on the canvas and works out from the
 * hierarchy where and how strongly it shows. Setters push changes outward: to DrawOrder for order,
 * to AlphaCache for alpha and to the box collider for shape. FinalAlpha and GetPanel are computed
 * on demand and cached, so new code that changes an alpha has to call AlphaCache::AlphaChanged, or
 * the widgets below keep their old value.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Panel.h"
#include "platform/config/Settings.h"

namespace UI {
namespace {

int sortingLayerIndex(const std::string& layer)
{
    // The index is the layer's place in the settings list, so with the list Back, Default, Front
    // the layer Front gets 2.
    const std::vector<std::string> layers = Platform::Settings::Instance().GetStringList("ui.sortingLayers");
    const auto it = std::find(layers.begin(), layers.end(), layer);
    if (it == layers.end()) {
        throw std::invalid_argument("Unknown sorting layer " + layer);
    }
    return static_cast<int>(it - layers.begin());
}

} // namespace

float ParentAlpha(const Engine::Component& component)
{
    for (const Engine::Transform* t = component.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        // A widget is asked before a panel on the same object because its FinalAlpha already
        // includes that panel's. The walk stops at the first hit, since a widget's result also
        // covers what lies above it.
        if (const Widget* widget = t->Owner().GetComponent<Widget>()) {
            return widget->FinalAlpha();
        }
        if (const Panel* panel = t->Owner().GetComponent<Panel>()) {
            return panel->FinalAlpha();
        }
    }
    return 1;
}

void Widget::SetDimensions(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    MarkAsChanged();
    syncBoxCollider();
}

void Widget::SetPivot(Engine::Vector2 pivot)
{
    m_pivot = pivot;
    syncBoxCollider();
}

void Widget::SetDepth(int depth)
{
    if (depth != m_depth) {
        m_depth = depth;
        DrawOrder::OrderChanged();
    }
}

void Widget::SetSortingLayer(const std::string& layer)
{
    // The lookup comes first since it throws for an unknown name, and then the name and the index
    // stay as they were.
    m_sortingLayerIndex = sortingLayerIndex(layer);
    m_sortingLayer = layer;
    DrawOrder::OrderChanged();
}

void Widget::SetSortingOrder(int order)
{
    if (order != m_sortingOrder) {
        m_sortingOrder = order;
        DrawOrder::OrderChanged();
    }
}

void Widget::SetColour(const Colour& colour)
{
    m_colour = colour;
    m_colour.a = std::clamp(colour.a, 0.0f, 1.0f);
    AlphaCache::AlphaChanged();
    MarkAsChanged();
}

void Widget::SetAlpha(float alpha)
{
    m_colour.a = std::clamp(alpha, 0.0f, 1.0f);
    AlphaCache::AlphaChanged();
}

float Widget::FinalAlpha() const
{
    return m_finalAlpha.Get([this] {
        // A panel on the widget's own object stands between the widget and its ancestors.
        // ParentAlpha starts at the parent and would miss it.
        if (const Panel* own = Owner().GetComponent<Panel>()) {
            return m_colour.a * own->FinalAlpha();
        }
        return m_colour.a * ParentAlpha(*this);
    });
}

void Widget::SetAutoResizeBoxCollider(bool on)
{
    m_autoResizeBoxCollider = on;
    syncBoxCollider();
}

Panel* Widget::GetPanel() const
{
    return m_panel.Get([this]() -> Panel* {
        for (const Engine::Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
            if (Panel* panel = t->Owner().GetComponent<Panel>()) {
                return panel;
            }
        }
        return nullptr;
    });
}

Rect Widget::WorldRect() const
{
    const Engine::Vector3 origin = GetTransform().Position();
    const Engine::Vector3 scale = GetTransform().LossyScale();
    const float x0 = origin.x - scale.x * m_pivot.x * static_cast<float>(m_width);
    const float y0 = origin.y - scale.y * m_pivot.y * static_cast<float>(m_height);
    const float x1 = x0 + scale.x * static_cast<float>(m_width);
    const float y1 = y0 + scale.y * static_cast<float>(m_height);
    // A negative scale swaps the corners: at x 0 with pivot 0, width 100 and scale -1, x0 is 0 and
    // x1 is -100, so min and max give -100 to 0.
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

bool Widget::IsShown() const
{
    return !IsDestroyed() && IsEnabled() && Owner().ActiveInHierarchy() && FinalAlpha() > 0.001f
        && !WorldRect().IsEmpty();
}

void Widget::Draw(Painter&, const Rect&, float) const { }

void Widget::AnnounceSprites(Painter&) const { }

void Widget::Awake()
{
    syncBoxCollider();
}

void Widget::syncBoxCollider()
{
    if (!m_autoResizeBoxCollider) {
        return;
    }
    if (BoxCollider* collider = Owner().GetComponent<BoxCollider>()) {
        collider->SetSize({static_cast<float>(m_width), static_cast<float>(m_height)});
        // With pivot (0, 0) and a size of 100 x 100 the centre is (50, 50); with pivot (0.5, 0.5)
        // it is (0, 0).
        collider->SetCenter(
            {(0.5f - m_pivot.x) * static_cast<float>(m_width), (0.5f - m_pivot.y) * static_cast<float>(m_height)});
    }
}

} // namespace UI
