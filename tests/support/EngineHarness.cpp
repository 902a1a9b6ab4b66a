/*
 * Drives the engine's frame loop by hand, moving the manual clock before each frame so that the
 * frame sees the new time. The loop owns the display, and the harness keeps a plain pointer to it.
 */
#include "tests/support/EngineHarness.h"

#include <chrono>

#include "platform/http/HttpClient.h"

namespace TestSupport {

EngineHarness::EngineHarness(Engine::HeadlessDisplay::Drawing drawing)
    : m_loop(m_clock.Clock(), makeDisplay(drawing))
{
}

std::unique_ptr<Engine::Display> EngineHarness::makeDisplay(Engine::HeadlessDisplay::Drawing drawing)
{
    auto display = std::make_unique<Engine::HeadlessDisplay>(drawing);
    m_display = display.get();
    return display;
}

void EngineHarness::RunFrames(int count, double frameTime)
{
    for (int i = 0; i < count; ++i) {
        m_clock.Clock().AdvanceSeconds(frameTime);
        m_loop.RunFrame();
    }
}

bool EngineHarness::RunUntil(const std::function<bool()>& done, double frameTime)
{
    // Measured in real time, since the manual clock may stand still for as long as a request is in
    // flight.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        RunFrames(1, Platform::HttpClient::Instance().InFlight() > 0 ? 0.0 : frameTime);
    }
    return true;
}

} // namespace TestSupport
