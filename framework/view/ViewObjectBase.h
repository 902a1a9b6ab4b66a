#pragma once

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace UI {
class Widget;
}

namespace QMViewController {

// Base of the scene objects whose logic needs positions relative to other objects and random points inside
// their own widget (monsters, effects, spawn spots, portals). Positions are in widget space (CanvasSpace.h).
class ViewObjectBase : public Engine::Component {
public:
    // The world position of the object's origin.
    virtual Engine::Vector3 getWorldPosition() const;
    // The origin of `source` in the local space of `target`.
    static Engine::Vector3 releatedPosition(const Engine::Transform& source, const Engine::Transform& target);
    // getWorldPosition() in the local space of the object or transform.
    Engine::Vector3 relatedPositionFrom(const Engine::GameObject& object) const;
    Engine::Vector3 relatedPositionFrom(const Engine::Transform& transform) const;
    // Moves this object under `object`, keeping its local position.
    void setParent(Engine::GameObject& object);
    // A whole-unit point of the widget's rectangle counted from its local position: (x + a, y + b, 0) with
    // a in [0, width) and b in [0, height), a drawn first. The argument is not used. Throws std::logic_error
    // when the object has no widget.
    Engine::Vector3 getRandomPositionInRegion(Engine::Vector3 worldPosition);

    void UpdateWidget();
    void makeDirty() { m_bNeedUpdate = true; }

protected:
    // Refreshes a stale widget cache.
    void LateUpdate() override;

    UI::Widget* m_widget = nullptr;
    bool m_bNeedUpdate = true;
};

} // namespace QMViewController
