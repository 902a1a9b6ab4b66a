#pragma once

#include "engine/Component.h"

namespace View {

// Marks an effect that plays for a fixed time and then goes: the effect factory's stand-in for a particle
// system's duration. The object destroys itself once Duration seconds of game time have passed.
class EffectLifetime final : public Engine::Component {
public:
    explicit EffectLifetime(float duration)
        : Duration(duration)
    {
    }
    void Update() override;

    const float Duration;

private:
    float m_elapsed = 0;
};

} // namespace View
