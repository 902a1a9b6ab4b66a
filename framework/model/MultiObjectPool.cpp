/*
 * Maps names to pools and forwards freeing to them.
 */
#include "framework/model/MultiObjectPool.h"

namespace QMModel {

void MultiObjectPool::Add(const std::string& name, ObjectPool pool)
{
    m_objectPool.insert_or_assign(name, std::move(pool));
}

ObjectPool& MultiObjectPool::operator[](const std::string& name)
{
    return m_objectPool.at(name);
}

void MultiObjectPool::Destroy(const std::string& name)
{
    // Empties the pool but keeps its entry, so the name can still be looked up afterwards.
    m_objectPool.at(name).Free();
}

void MultiObjectPool::Destroy()
{
    for (auto& [name, pool] : m_objectPool) {
        pool.Free();
    }
}

} // namespace QMModel
