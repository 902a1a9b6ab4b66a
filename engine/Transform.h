#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace Engine {

class GameObject;

// Where a GameObject sits relative to its parent, and the links to its parent and children.
class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return m_owner; }

    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) { m_localPosition = position; }
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) { m_localScale = scale; }
    // In the space of the root of the hierarchy.
    Vector3 Position() const;
    Vector3 LossyScale() const;

    Transform* Parent() const { return m_parent; }
    const std::vector<Transform*>& Children() const { return m_children; }
    // Keeps the local position and scale; null makes the object a root. A parent in another scene takes the
    // object and its children into that scene. Throws std::invalid_argument when `parent` lies below this.
    void SetParent(Transform* parent);

private:
    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Vector3 m_localScale{1, 1, 1};
};

} // namespace Engine
