/*
 * Keeps components sorted by m_frameOrder through binary search. Orders must be unique and must
 * not change while a component is listed, or the search lands elsewhere and Remove leaves the
 * entry behind.
 */
#include "engine/ComponentList.h"

#include "engine/Component.h"

namespace Engine {

bool ComponentList::before(const Component* a, const Component* b)
{
    return a->m_frameOrder < b->m_frameOrder;
}

void ComponentList::Insert(Component& component)
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), &component, before);
    if (at == m_items.end() || *at != &component) {
        m_items.insert(at, &component);
    }
}

void ComponentList::Remove(const Component& component)
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), &component, before);
    if (at != m_items.end() && *at == &component) {
        m_items.erase(at);
    }
}

} // namespace Engine
