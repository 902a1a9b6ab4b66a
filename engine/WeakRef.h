#pragma once

#include <memory>

#include "engine/Object.h"

namespace Engine {

// A pointer to a GameObject or component that turns null once the object is destroyed (marked or deleted).
template <typename T> class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* object)
        : m_object(object)
    {
        if (object != nullptr) {
            m_alive = static_cast<const Object*>(object)->m_alive;
        }
    }

    T* Get() const
    {
        const auto alive = m_alive.lock();
        return alive && *alive ? m_object : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<bool> m_alive;
};

} // namespace Engine
