#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <climits>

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

} // namespace

DrawOrder::DrawOrder()
{
    for (Engine::GameObject* object : Engine::SceneManager::LoadedObjects()) {
        if (object->GetTransform().Parent() == nullptr) {
            visit(*object, m_objects);
        }
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_index.emplace(m_objects[i], static_cast<int>(i));
    }
}

int DrawOrder::treeIndex(const Engine::GameObject& object) const
{
    const auto it = m_index.find(&object);
    return it != m_index.end() ? it->second : -1;
}

DrawOrder::Key DrawOrder::keyOf(const Engine::GameObject& object, const Widget* widget) const
{
    const Panel* panel = nullptr;
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr && panel == nullptr; t = t->Parent()) {
        panel = t->Owner().GetComponent<Panel>();
    }
    const int renderOrder = panel != nullptr ? panel->RenderOrder() : Panel::DefaultRenderOrder;
    const int panelDepth = panel != nullptr ? panel->EffectiveDepth() : 0;
    const int panelIndex = panel != nullptr ? treeIndex(panel->Owner()) : -1;
    if (widget == nullptr) {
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
    std::vector<std::pair<Key, Widget*>> shown;
    for (Engine::GameObject* object : m_objects) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (Widget* widget : object->GetComponents<Widget>()) {
            if (widget->IsShown()) {
                shown.emplace_back(keyOf(*object, widget), widget);
            }
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Widget*> widgets;
    widgets.reserve(shown.size());
    for (const auto& entry : shown) {
        widgets.push_back(entry.second);
    }
    return widgets;
}

} // namespace UI
