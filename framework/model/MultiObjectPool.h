#pragma once

#include <map>
#include <string>

#include "framework/model/ObjectPool.h"

namespace QMModel {

// Object pools by name.
class MultiObjectPool {
public:
    // Sets the pool of the name, replacing one already there.
    void Add(const std::string& name, ObjectPool pool);
    // Throws std::out_of_range for a name without a pool.
    ObjectPool& operator[](const std::string& name);
    // Frees that pool; throws std::out_of_range for a name without a pool.
    void Destroy(const std::string& name);
    // Frees every pool, in name order.
    void Destroy();

private:
    std::map<std::string, ObjectPool> m_objectPool;
};

} // namespace QMModel
