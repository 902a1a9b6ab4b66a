/*
 * Works out a collider's touch area in world units from its size, its centre and the object's
 * transform.
 */
#include "engine/ui/BoxCollider.h"

#include <algorithm>

#include "engine/Transform.h"

namespace UI {

Rect BoxCollider::WorldRect() const
{
    const Engine::Vector3 origin = GetTransform().Position();
    const Engine::Vector3 scale = GetTransform().LossyScale();
    const float x0 = origin.x + scale.x * (m_center.x - m_size.x / 2);
    const float x1 = origin.x + scale.x * (m_center.x + m_size.x / 2);
    const float y0 = origin.y + scale.y * (m_center.y - m_size.y / 2);
    const float y1 = origin.y + scale.y * (m_center.y + m_size.y / 2);
    // A negative scale swaps the edges: at origin 0, scale -1 and size 100 give x0 = 50 and x1 =
    // -50. Rotation is not considered.
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

} // namespace UI
