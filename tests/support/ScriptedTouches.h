#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/EngineLoop.h"
#include "platform/display/InputSource.h"

namespace TestSupport {

// Touches for the next frames of a test's engine, given in widget space (y up, origin mid-canvas), and typed
// input. Install once; each call queues its event for the frame after the last one queued (or the next frame).
class ScriptedTouches {
public:
    explicit ScriptedTouches(Engine::EngineLoop& loop);

    void Down(float x, float y) { queue(Engine::InputEvent::Kind::TouchDown, x, y); }
    void Move(float x, float y) { queue(Engine::InputEvent::Kind::TouchMove, x, y); }
    void Up(float x, float y) { queue(Engine::InputEvent::Kind::TouchUp, x, y); }
    // Typed text, a composition or an editing key.
    void Send(Engine::InputEvent event);

private:
    using Events = std::map<long, std::vector<Engine::InputEvent>>;

    void queue(Engine::InputEvent::Kind kind, float x, float y);

    std::shared_ptr<Events> m_events = std::make_shared<Events>();
};

} // namespace TestSupport
