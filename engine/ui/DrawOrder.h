#pragma once

#include <map>
#include <tuple>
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
// A snapshot: make a new one after the scene changed.
class DrawOrder {
public:
    // Lower draws first.
    using Key = std::tuple<int, int, int, int, int, int, int>;

    DrawOrder();

    // The shown widgets (Widget::IsShown), back to front.
    std::vector<Widget*> ShownWidgets() const;
    // Where `object` lies: by its own widget, or, without one, at the bottom of its panel.
    Key KeyOf(const Engine::GameObject& object) const;

private:
    Key keyOf(const Engine::GameObject& object, const Widget* widget) const;
    int treeIndex(const Engine::GameObject& object) const;

    std::vector<Engine::GameObject*> m_objects; // hierarchy order
    std::map<const Engine::GameObject*, int> m_index;
};

} // namespace UI
