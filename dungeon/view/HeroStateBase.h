#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}
namespace Model {
class HeroStatHolder;
}
namespace QMModel {
class MemoryStream;
}

namespace View {

class HeroObjectBase;
class HeroViewController;

// What every figure of the battles does once per late frame, at its root: walking along waypoints, facing the way
// it walks, knowing its owner and which hero it is. The heroes' states and the captain's derive from it; the owner
// runs Update through its own UpdateSelf, not the engine.
class HeroStateBase {
public:
    virtual ~HeroStateBase() = default;

    // The first call after an Initializer runs Initialize and records where the owner stands; later calls do
    // nothing here.
    virtual void Update();
    // Puts the owner where the state last put it.
    virtual void JustLoaded();
    // The fields of the saved hero record of version 0, after the leading state type; other versions read nothing.
    virtual void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version);
    virtual void SaveSelf(QMModel::MemoryStream& stream) const;
    // The owner's skeleton finished an animation, or passed one of its events.
    virtual void State_Complete() { }
    virtual void State_Event() { }
    // One step toward the first waypoint; false once none is left.
    virtual bool Moving(float timeDelta, float speed);

    void Setup(HeroObjectBase* parent, HeroViewController* controller);
    // Ready for a new use: not initialised, no direction, no waypoints.
    void Initializer();
    void ResetDirection() { m_IsdirectionSeted = false; }

    std::int32_t Class() const;
    std::int32_t ClassType() const { return Class(); }
    bool DirectionRight() const { return seeRightSide; }
    Model::HeroStatHolder& StatHolder() const { return *m_heroStatHolder; }
    const std::shared_ptr<Model::HeroStatHolder>& SharedStatHolder() const { return m_heroStatHolder; }
    std::int32_t WhichState() const { return m_whichState; }
    HeroObjectBase* Owner() const { return m_parent; }
    HeroViewController* GetController() const { return Controller; }
    const Engine::Vector3& Position() const { return HeroPosition; }
    const std::vector<Engine::Vector3>& MovingPoints() const { return m_movingPoints; }
    bool IsInitialized() const { return m_bInitialized; }

protected:
    // Once, at the first Update after an Initializer.
    virtual void Initialize() = 0;
    // Turns the owner's skeleton to face right (rotation zero) or left (turned about the vertical axis).
    void face(bool right);
    // The owner's transform; throws without an owner.
    Engine::Transform& ownerTransform() const;

    std::shared_ptr<Model::HeroStatHolder> m_heroStatHolder;
    HeroObjectBase* m_parent = nullptr;
    HeroViewController* Controller = nullptr;
    std::vector<Engine::Vector3> m_movingPoints;
    Engine::Vector3 HeroPosition;
    bool m_bInitialized = false;
    std::int32_t m_whichState = 0;
    bool m_IsdirectionSeted = false;
    Engine::Vector3 m_goingToDirection;
    bool seeRightSide = true;
};

} // namespace View
