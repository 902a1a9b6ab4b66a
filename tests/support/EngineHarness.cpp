#include "tests/support/EngineHarness.h"

namespace TestSupport {

EngineHarness::EngineHarness(Engine::HeadlessDisplay::Drawing drawing)
    : m_loop(m_clock.Clock(), std::make_unique<Engine::HeadlessDisplay>(drawing))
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
