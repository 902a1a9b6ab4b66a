/*
 * Queues weak references and skips those whose object has already gone.
 */
#include "framework/model/ObjectPool.h"

namespace QMModel {

void ObjectPool::Put(Engine::GameObject& obj)
{
    m_objectPool.emplace_back(&obj);
}

Engine::GameObject* ObjectPool::Get()
{
    while (!m_objectPool.empty()) {
        Engine::GameObject* obj = m_objectPool.front().Get();
        // Removed before the test, so dead entries are dropped on the way; until then Count
        // includes them.
        m_objectPool.pop_front();
        if (obj != nullptr) {
            return obj;
        }
    }
    return nullptr;
}

void ObjectPool::Free()
{
    for (auto& entry : m_objectPool) {
        if (Engine::GameObject* obj = entry.Get()) {
            obj->Destroy();
        }
    }
    m_objectPool.clear();
}

} // namespace QMModel
