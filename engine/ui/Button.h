#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Colour.h"
#include "engine/ui/TouchListener.h"

namespace UI {

class Widget;

// A push button: its click handlers run when the object is clicked while the button is enabled (the
// component's enabled flag), and its look follows its state by tinting the widget on its object (darker
// while pressed, grey while disabled). Subclasses extend the touch handlers and call these first.
class Button : public Engine::Component, public TouchListener {
public:
    enum class State { Normal, Pressed, Disabled };

    // Handlers run in the order added; one that throws is logged and the others still run.
    void AddOnClick(std::function<void()> handler) { m_onClick.push_back(std::move(handler)); }
    void ClearOnClick() { m_onClick.clear(); }

    bool IsButtonEnabled() const { return IsEnabled(); }
    State CurrentState() const { return m_state; }
    // Shows the state's look at once.
    void SetState(State state);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragOver() override;
    void OnDragOut() override;

    static constexpr Colour PressedTint{0.75f, 0.75f, 0.75f, 1};
    static constexpr Colour DisabledTint{0.5f, 0.5f, 0.5f, 1};

protected:
    // Once, when the button wakes: remembers the widget's colour as the normal look.
    virtual void OnInit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::function<void()>> m_onClick;
    State m_state = State::Normal;
    Widget* m_target = nullptr;
    Colour m_normalColour;
    bool m_initialised = false;
};

} // namespace UI
