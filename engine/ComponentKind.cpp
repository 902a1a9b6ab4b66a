/*
 * Keeps one ComponentKind per dynamic class in a map and numbers the queried types upwards from 0.
 * Those numbers index m_answers, so they are kept dense.
 */
#include "engine/ComponentKind.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Component.h"

namespace Engine {

ComponentKind& ComponentKind::Of(const Component& component)
{
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    std::unique_ptr<ComponentKind>& kind = kinds[std::type_index(typeid(component))];
    if (!kind) {
        kind = std::make_unique<ComponentKind>();
    }
    return *kind;
}

std::size_t ComponentKind::nextTypeId()
{
    static std::size_t count = 0;
    return count++;
}

} // namespace Engine
