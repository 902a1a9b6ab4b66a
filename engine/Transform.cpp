#include "engine/Transform.h"

#include <algorithm>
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
    for (Transform* child : m_children) {
        child->m_parent = nullptr;
    }
}

Vector3 Transform::Position() const
{
    return m_parent == nullptr ? m_localPosition : m_parent->Position() + m_parent->LossyScale() * m_localPosition;
}

Vector3 Transform::LossyScale() const
{
    return m_parent == nullptr ? m_localScale : m_parent->LossyScale() * m_localScale;
}

void Transform::SetParent(Transform* parent)
{
    if (parent == m_parent) {
        return;
    }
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
