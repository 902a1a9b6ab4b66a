#pragma once

#include "engine/Component.h"
#include "platform/math/Vector2.h"
#include "engine/ui/CanvasSpace.h"

namespace UI {

// The area of an object that takes touches: Size around the object's position moved by Center, in the
// object's local units (so it scales with the object). Only objects with an enabled collider are hit.
class BoxCollider : public Engine::Component {
public:
    Engine::Vector2 Size() const { return m_size; }
    Engine::Vector2 Center() const { return m_center; }
    void SetSize(Engine::Vector2 size) { m_size = size; }
    void SetCenter(Engine::Vector2 center) { m_center = center; }

    Rect WorldRect() const;

private:
    Engine::Vector2 m_size{100, 100};
    Engine::Vector2 m_center;
};

} // namespace UI
