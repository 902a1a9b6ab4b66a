#include "tests/support/EngineHarness.h"

#include "platform/engine/HeadlessDisplay.h"

namespace TestSupport {

EngineHarness::EngineHarness()
    : m_clock(1'700'000'000'000)
    , m_loop(m_clock, std::make_unique<Engine::HeadlessDisplay>())
{
}

void EngineHarness::RunFrames(int count, double frameTime)
{
    for (int i = 0; i < count; ++i) {
        m_clock.Advance(frameTime);
        m_loop.RunFrame();
    }
}

} // namespace TestSupport
