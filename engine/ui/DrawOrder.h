#pragma once

#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace UI {

class Panel;
class Widget;

// The order in which the loaded scenes' widgets are drawn, back to front, and so which of two objects lies on
// top for touches. Panels first: render order, then depth (counted from the parent panel's), then hierarchy
// order; inside a panel: sorting layer, sorting order, widget depth, then hierarchy order (parents before
// children, siblings in order). Widgets under no panel draw as if in a panel of render order 3000, depth 0.
// A snapshot of the scenes as they were when it was made; Current() keeps one up to date.
class DrawOrder {
public:
    // Lower draws first.
    using Key = std::tuple<int, int, int, int, int, int, int>;

    DrawOrder();

    // The order of the scenes as they are now. Kept between calls, and made anew only after the hierarchy
    // (GameObject::HierarchyRevision) or a depth, sorting layer, sorting order or render order has changed.
    static const DrawOrder& Current();
    // Call on every change of a depth, sorting layer, sorting order or render order.
    static void OrderChanged();

    // The shown widgets (Widget::IsShown), back to front.
    std::vector<Widget*> ShownWidgets() const;
    // Where `object` lies: by its own widget, or, without one, at the bottom of its panel.
    Key KeyOf(const Engine::GameObject& object) const;

private:
    Key keyOf(const Engine::GameObject& object, const Widget* widget) const;
    int treeIndex(const Engine::GameObject& object) const;

    std::vector<Engine::GameObject*> m_objects; // hierarchy order
    std::unordered_map<const Engine::GameObject*, int> m_index;
    // The enabled widgets of active objects, back to front; which of them are shown is asked when drawing.
    std::vector<Widget*> m_widgets;
};

} // namespace UI
