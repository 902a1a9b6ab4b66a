#include "tests/support/EngineHarness.h"

#include "platform/display/HeadlessDisplay.h"

namespace TestSupport {

EngineHarness::EngineHarness()
    : m_loop(m_clock.Clock(), std::make_unique<Engine::HeadlessDisplay>())
{
}

void EngineHarness::RunFrames(int count, double frameTime)
{
    for (int i = 0; i < count; ++i) {
        m_clock.Clock().AdvanceSeconds(frameTime);
        m_loop.RunFrame();
    }
}

} // namespace TestSupport
