#pragma once

#include "engine/Component.h"

namespace UI {
class Widget;
}

// Narrows a panel on a screen shorter than the panel, so that it keeps its proportions: once, late in its
// first frame, the panel gets an equal inset from both sides of the guide widget.
class WidthBasedWidgetGuider : public Engine::Component {
public:
    UI::Widget* GuideWidget = nullptr;
    UI::Widget* Panel = nullptr;

protected:
    void Start() override { m_bInit = false; }
    void LateUpdate() override;

private:
    bool m_bInit = false;
};
