#pragma once

namespace Engine {
class Transform;
}

namespace View {

// A hero as the field's gates see it while it walks in; the hero object implements it.
class IGateHero {
public:
    // Its class in the field, else -1.
    virtual int GateClass() = 0;
    // Where it stands, for the gate's effect.
    virtual Engine::Transform& GateSpot() = 0;
    // A second hero walking in beside it, or none.
    virtual Engine::Transform* CloneAtGate() = 0;
    virtual void SetBarrierDuration(float seconds) = 0;

protected:
    ~IGateHero() = default;
};

} // namespace View
