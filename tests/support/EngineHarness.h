#pragma once

#include <functional>

#include "engine/EngineLoop.h"
#include "platform/display/HeadlessDisplay.h"
#include "tests/support/InstalledClock.h"

namespace TestSupport {

// A fresh engine on a hand-stepped clock with the headless display, for tests that drive the real frame loop.
// The clock is also the process-wide one while the harness lives, as it is in a headless run of the game.
class EngineHarness {
public:
    // Exact in binary, so sums of frame times compare exactly.
    static constexpr double FrameTime = 1.0 / 64;

    explicit EngineHarness(Engine::HeadlessDisplay::Drawing drawing = Engine::HeadlessDisplay::Drawing::WhenShown);
    // UiHarness derives from it, and fixtures may own either through this type.
    virtual ~EngineHarness() = default;

    Engine::EngineLoop& Loop() { return m_loop; }
    // The loop's display, for its text input and clipboard.
    Engine::HeadlessDisplay& Display() { return *m_display; }
    Platform::ManualClock& Clock() { return m_clock.Clock(); }
    // Each time: advances the clock by `frameTime`, then runs one frame.
    void RunFrames(int count = 1, double frameTime = FrameTime);
    // Frames until `done`, for waits on the game's requests: while one is in flight the clock stands still, so a
    // busy machine cannot turn a prompt reply into a time-out (a test of a time-out runs its frames itself).
    // False when `done` has not come after 20 s of real time.
    bool RunUntil(const std::function<bool()>& done, double frameTime = FrameTime);

private:
    std::unique_ptr<Engine::Display> makeDisplay(Engine::HeadlessDisplay::Drawing drawing);

    InstalledClock m_clock;
    // Set while the loop is made, so it comes first.
    Engine::HeadlessDisplay* m_display = nullptr;
    Engine::EngineLoop m_loop;
};

} // namespace TestSupport
