/*
 * Works out where the objects of a hierarchy end up and keeps parent and child links matched on
 * both sides. Only the sine and cosine are cached: Position, LossyScale and Angle walk up to the
 * root on each call.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/GameObject.h"

namespace Engine {

Transform::Transform(GameObject& owner)
    : m_owner(owner)
{
}

Transform::~Transform()
{
    // Objects of one hierarchy are deleted together, in any order.
    if (m_parent != nullptr) {
        std::erase(m_parent->m_children, this);
    }
    // With links cut in both directions, whichever of parent and child is deleted second does not
    // touch the freed one.
    for (Transform* child : m_children) {
        child->m_parent = nullptr;
    }
}

void Transform::SetLocalAngle(float degrees)
{
    m_localAngle = degrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    m_cos = std::cos(radians);
    m_sin = std::sin(radians);
}

Vector3 Transform::placeInParent(const Vector3& point) const
{
    // With scale 3, angle 90 and position (1, 0), the point (2, 0) becomes (6, 0), then (0, 6),
    // then (1, 6).
    const Vector3 scaled = m_localScale * point;
    if (m_localAngle == 0) {
        return m_localPosition + scaled;
    }
    return m_localPosition
        + Vector3{m_cos * scaled.x - m_sin * scaled.y, m_sin * scaled.x + m_cos * scaled.y, scaled.z};
}

Vector3 Transform::Position() const
{
    Vector3 position = m_localPosition;
    for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) {
        position = t->placeInParent(position);
    }
    return position;
}

Vector3 Transform::LossyScale() const
{
    Vector3 scale = m_localScale;
    for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) {
        scale = t->m_localScale * scale;
    }
    return scale;
}

float Transform::Angle() const
{
    float angle = m_localAngle;
    for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) {
        // Scales of opposite sign mirror: a child at 30 under a parent scaled -1 in x and turned
        // by 10 ends up at -20.
        if ((t->m_localScale.x < 0) != (t->m_localScale.y < 0)) {
            angle = -angle;
        }
        angle += t->m_localAngle;
    }
    return angle;
}

void Transform::SetParent(Transform* parent)
{
    if (parent == m_parent) {
        return;
    }
    // Checked before any link changes, so a refused call leaves the hierarchy as it was.
    for (const Transform* t = parent; t != nullptr; t = t->m_parent) {
        if (t == this) {
            throw std::invalid_argument("An object cannot become a child of its own descendant");
        }
    }
    if (m_parent != nullptr) {
        std::erase(m_parent->m_children, this);
    }
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
    }
    m_owner.parentChanged();
}

} // namespace Engine
