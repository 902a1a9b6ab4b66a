#pragma once

#include "platform/engine/EngineLoop.h"
#include "platform/engine/ManualClock.h"

namespace TestSupport {

// A fresh engine on a hand-stepped clock with the headless display, for tests that drive the real frame loop.
class EngineHarness {
public:
    // Exact in binary, so sums of frame times compare exactly.
    static constexpr double FrameTime = 1.0 / 64;

    EngineHarness();

    Engine::EngineLoop& Loop() { return m_loop; }
    Engine::ManualClock& Clock() { return m_clock; }
    // Each time: advances the clock by `frameTime`, then runs one frame.
    void RunFrames(int count = 1, double frameTime = FrameTime);

private:
    Engine::ManualClock m_clock;
    Engine::EngineLoop m_loop;
};

} // namespace TestSupport
