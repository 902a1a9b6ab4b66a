#pragma once

#include "engine/Component.h"

namespace Shell {

// Breathes the alpha of the widget on its object between Low and 1, in real time, to draw the eye to it.
class Blink : public Engine::Component {
public:
    float Low = 0.35f;
    // Seconds per breath.
    float Period = 1.6f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_since = 0;
};

} // namespace Shell
