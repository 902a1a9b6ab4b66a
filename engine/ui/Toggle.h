#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/TouchListener.h"

namespace UI {

class Widget;

// A switch that a click flips, showing its check widget while on. Toggles sharing a group number other than 0
// behave as tabs: turning one on turns the others of its group off, and clicking the one that is on leaves it
// on unless the group may have none. Change handlers run with the new value whenever it changes.
class Toggle : public Engine::Component, public TouchListener {
public:
    bool Value() const { return m_value; }
    void SetValue(bool value);
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    bool OptionCanBeNone() const { return m_optionCanBeNone; }
    void SetOptionCanBeNone(bool canBeNone) { m_optionCanBeNone = canBeNone; }
    // Shown while on, hidden while off.
    void SetCheck(Widget* check);

    void AddOnChange(std::function<void(bool)> handler) { m_onChange.push_back(std::move(handler)); }

    void OnClick() override;

private:
    void showCheck() const;

    bool m_value = false;
    int m_group = 0;
    bool m_optionCanBeNone = false;
    Widget* m_check = nullptr;
    std::vector<std::function<void(bool)>> m_onChange;
};

} // namespace UI
