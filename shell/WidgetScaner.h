#pragma once

#include "engine/Component.h"

namespace UI {
class Widget;
}

// Carries a reference to a widget for the scene's set-up; it has no behaviour of its own.
class WidgetScaner : public Engine::Component {
public:
    UI::Widget* Target = nullptr;
};
