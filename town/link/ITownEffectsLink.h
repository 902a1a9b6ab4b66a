#pragma once

#include "framework/link/LinkSlot.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Model {

// The dungeon's visual effects, which the town's popups play too.
class ITownEffectsLink {
public:
    // A touch effect where the player touched (design coordinates), on `background`.
    virtual void PlayTouchEffect(Engine::GameObject& background, Engine::Vector2 touch) = 0;
    // Fireworks under `anchor` at a local position.
    virtual void PlayFireworks(Engine::GameObject& anchor, Engine::Vector3 local) = 0;

protected:
    ~ITownEffectsLink() = default;
};

class NullTownEffectsLink final : public ITownEffectsLink, QMModel::NullLink {
public:
    NullTownEffectsLink()
        : NullLink("The dungeon's effect layer")
    {
    }
    void PlayTouchEffect(Engine::GameObject&, Engine::Vector2) override { Absent(); }
    void PlayFireworks(Engine::GameObject&, Engine::Vector3) override { Absent(); }
};

inline QMModel::LinkSlot<ITownEffectsLink, NullTownEffectsLink> TownEffectsLink{"town.ITownEffectsLink"};

} // namespace Model
