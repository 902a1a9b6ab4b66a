#pragma once

#include <cstdint>
#include <list>

#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace QMModel {

// Engine objects kept for reuse, handed out in the order they were put.
class ObjectPool {
public:
    void Put(Engine::GameObject& obj);
    // The first object put that still lives, taken out of the pool; none when the pool is empty.
    Engine::GameObject* Get();
    std::int32_t Count() const { return static_cast<std::int32_t>(m_objectPool.size()); }
    // Destroys every object in the pool through the engine and empties it.
    void Free();

private:
    // Weak, because the scene owns the objects and may destroy them first.
    std::list<Engine::WeakRef<Engine::GameObject>> m_objectPool;
};

} // namespace QMModel
