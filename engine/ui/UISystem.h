#pragma once

namespace Engine {
class EngineLoop;
}

namespace UI {

// Puts the widget toolkit into a running engine: touches go to the widgets each frame, and the widgets of the
// loaded scenes are drawn on the design canvas in draw order (DrawOrder.h), clipped by their panels. Call once
// per engine, before the first frame.
class UISystem {
public:
    static void Install(Engine::EngineLoop& loop);
};

} // namespace UI
