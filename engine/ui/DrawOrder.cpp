/*
 * Flattens the loaded scenes into a list, parents before children, and sorts the enabled widgets
 * of active objects by a key of panel, sorting and tree values. Current() shares one snapshot and
 * compares the hierarchy's revision and the one OrderChanged() raises with the pair it was built
 * at. A rebuild destroys the earlier snapshot, so a reference from Current() must not be kept
 * across a later call.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace UI {
namespace {

void visit(Engine::GameObject& object, std::vector<Engine::GameObject*>& out)
{
    out.push_back(&object);
    for (Engine::Transform* child : object.GetTransform().Children()) {
        visit(child->Owner(), out);
    }
}

// From 1, so the first Current() builds.
std::uint64_t orderRevision = 1;

} // namespace

DrawOrder::DrawOrder()
{
    for (Engine::GameObject* object : Engine::SceneManager::LoadedObjects()) {
        // Children are reached through their parents; starting a walk from them too would list
        // them twice.
        if (object->GetTransform().Parent() == nullptr) {
            visit(*object, m_objects);
        }
    }
    m_index.reserve(m_objects.size());
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_index.emplace(m_objects[i], static_cast<int>(i));
    }
    std::vector<std::pair<Key, Widget*>> keyed;
    for (Engine::GameObject* object : m_objects) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (Widget* widget : object->GetComponents<Widget>()) {
            if (widget->IsEnabled()) {
                keyed.emplace_back(keyOf(*object, widget), widget);
            }
        }
    }
    // Widgets on one object can have equal keys; a stable sort keeps those in the order they were
    // collected.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_widgets.reserve(keyed.size());
    for (const auto& entry : keyed) {
        m_widgets.push_back(entry.second);
    }
}

const DrawOrder& DrawOrder::Current()
{
    static std::unique_ptr<DrawOrder> current;
    static std::pair<std::uint64_t, std::uint64_t> madeAt;
    const std::pair now{Engine::GameObject::HierarchyRevision(), orderRevision};
    if (!current || madeAt != now) {
        current = std::make_unique<DrawOrder>();
        madeAt = now;
    }
    return *current;
}

void DrawOrder::OrderChanged()
{
    ++orderRevision;
}

int DrawOrder::treeIndex(const Engine::GameObject& object) const
{
    const auto it = m_index.find(&object);
    return it != m_index.end() ? it->second : -1;
}

DrawOrder::Key DrawOrder::keyOf(const Engine::GameObject& object, const Widget* widget) const
{
    const Panel* panel = nullptr;
    // The nearest panel counts, starting with one on the object itself.
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr && panel == nullptr; t = t->Parent()) {
        panel = t->Owner().GetComponent<Panel>();
    }
    const int renderOrder = panel != nullptr ? panel->RenderOrder() : Panel::DefaultRenderOrder;
    const int panelDepth = panel != nullptr ? panel->EffectiveDepth() : 0;
    const int panelIndex = panel != nullptr ? treeIndex(panel->Owner()) : -1;
    if (widget == nullptr) {
        // INT_MIN in the three widget places puts the object at the bottom of its panel, while its
        // tree index still orders it among other objects without a widget.
        return {renderOrder, panelDepth, panelIndex, INT_MIN, INT_MIN, INT_MIN, treeIndex(object)};
    }
    return {renderOrder, panelDepth, panelIndex, widget->SortingLayerIndex(), widget->SortingOrder(), widget->Depth(),
        treeIndex(object)};
}

DrawOrder::Key DrawOrder::KeyOf(const Engine::GameObject& object) const
{
    return keyOf(object, object.GetComponent<Widget>());
}

std::vector<Widget*> DrawOrder::ShownWidgets() const
{
    std::vector<Widget*> shown;
    shown.reserve(m_widgets.size());
    for (Widget* widget : m_widgets) {
        if (widget->IsShown()) {
            shown.push_back(widget);
        }
    }
    return shown;
}

} // namespace UI
