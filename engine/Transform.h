#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace Engine {

class GameObject;

// Where a GameObject sits relative to its parent, and the links to its parent and children. A parent places
// its children scaled, then turned by its angle, then moved to its position. The scale and angle an object ends
// up with are its ancestors' combined axis by axis: exact unless a turned parent scales its axes unequally,
// which would shear its children (nothing of ours does that).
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
    // Degrees about the view axis, counter-clockwise as seen (widget space has y up).
    float LocalAngle() const { return m_localAngle; }
    void SetLocalAngle(float degrees);
    // In the space of the root of the hierarchy.
    Vector3 Position() const;
    Vector3 LossyScale() const;
    // The angles of the hierarchy added up; under a mirroring parent (one axis scaled below 0) a child turns
    // the other way.
    float Angle() const;

    Transform* Parent() const { return m_parent; }
    const std::vector<Transform*>& Children() const { return m_children; }
    // Keeps the local position and scale; null makes the object a root. A parent in another scene takes the
    // object and its children into that scene. Throws std::invalid_argument when `parent` lies below this.
    void SetParent(Transform* parent);

private:
    // `point` of this object's local space in its parent's.
    Vector3 placeInParent(const Vector3& point) const;

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Vector3 m_localScale{1, 1, 1};
    float m_localAngle = 0;
    // Of the local angle, kept so placing a point costs no trigonometry.
    float m_cos = 1;
    float m_sin = 0;
};

} // namespace Engine
