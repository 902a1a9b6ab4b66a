#pragma once

#include <functional>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace View {

// A two-state button: one object shows while on, the other while off.
class ToggleButton : public Engine::Component {
public:
    Engine::GameObject* On = nullptr;
    Engine::GameObject* Off = nullptr;

    void Toggle(bool on);
    void SetCallback(std::function<void(bool)> callback) { m_callback = std::move(callback); }
    // Flips the state, then tells the callback the new one.
    void Touch();
    bool Enabled() const { return m_enabled; }

private:
    bool m_enabled = false;
    std::function<void(bool)> m_callback;
};

} // namespace View
