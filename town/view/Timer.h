#pragma once

#include <string>

#include "engine/Component.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The small round countdown over a building: the time left as text over a dial that empties as the work
// advances.
class Timer : public Engine::Component {
public:
    UI::Label* Label = nullptr;
    UI::Sprite* Progress = nullptr;
    UI::Sprite* Nidle = nullptr;

    int Height() const;
    // Rewrites the label only when the text changed.
    void setLabel(const std::string& text);
    // `progress` 0 .. 1 done: the dial shows what is left.
    void setProgress(float progress);

protected:
    void Start() override;
};

} // namespace View
