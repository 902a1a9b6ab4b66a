#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

class Component;

// Components in frame order: by their object's place in the scene, then in the order they were added to it.
// A scene keeps one per frame phase, so a phase reaches only the components it may call.
class ComponentList {
public:
    // Does nothing when `component` is listed already.
    void Insert(Component& component);
    void Remove(const Component& component);
    template <typename Predicate> void RemoveIf(Predicate&& predicate) { std::erase_if(m_items, predicate); }
    // A copy, so a phase may add and remove components while it walks them.
    std::vector<Component*> Snapshot() const { return m_items; }
    bool Empty() const { return m_items.empty(); }

private:
    static bool before(const Component* a, const Component* b);

    std::vector<Component*> m_items;
};

} // namespace Engine
