#pragma once

#include <memory>

namespace Engine {

template <typename T> class WeakRef;

// Base of what lives in a scene and can be destroyed: GameObjects and their components. Destroying only marks
// it; the engine deletes it at the end of the frame. A WeakRef sees the mark at once.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return !*m_alive; }

protected:
    Object() = default;
    ~Object() = default;

    void markDestroyed() { *m_alive = false; }

private:
    template <typename T> friend class WeakRef;

    // Shared with the WeakRefs that watch this object, so they can tell after it has been deleted.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Engine
