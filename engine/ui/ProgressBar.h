#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace UI {

class Sprite;

// A bar that shows a value 0..1 as the fill of its foreground sprite (filled from the left unless the
// sprite is set to fill another way).
class ProgressBar : public Engine::Component {
public:
    float Value() const { return m_value; }
    // Clamped to 0..1; change handlers run when the value changes.
    void SetValue(float value);
    void SetForeground(Sprite* foreground);
    Sprite* Foreground() const { return m_foreground; }

    void AddOnChange(std::function<void(float)> handler) { m_onChange.push_back(std::move(handler)); }

private:
    void apply() const;

    float m_value = 1;
    Sprite* m_foreground = nullptr;
    std::vector<std::function<void(float)>> m_onChange;
};

} // namespace UI
