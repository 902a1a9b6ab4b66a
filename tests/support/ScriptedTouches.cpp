/*
 * Keeps scripted input events in a map from frame number to events, and installs an input source
 * that hands them to the engine loop. The script and the source share the map through a
 * shared_ptr, so events queued after the installation still reach the loop, and neither depends on
 * the other's lifetime.
 */
#include "tests/support/ScriptedTouches.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/CanvasSpace.h"

namespace TestSupport {
namespace {

class Source final : public Engine::InputSource {
public:
    explicit Source(std::shared_ptr<std::map<long, std::vector<Engine::InputEvent>>> events)
        : m_events(std::move(events))
    {
    }

    std::vector<Engine::InputEvent> Poll(long frame) override
    {
        const auto it = m_events->find(frame);
        if (it == m_events->end()) {
            return {};
        }
        // Moved out before the erase destroys the entry; erasing it means each event is delivered
        // once.
        std::vector<Engine::InputEvent> events = std::move(it->second);
        m_events->erase(it);
        return events;
    }

private:
    std::shared_ptr<std::map<long, std::vector<Engine::InputEvent>>> m_events;
};

} // namespace

ScriptedTouches::ScriptedTouches(Engine::EngineLoop& loop)
{
    loop.SetInputSource(std::make_unique<Source>(m_events));
}

void ScriptedTouches::queue(Engine::InputEvent::Kind kind, float x, float y)
{
    Send({kind, UI::WorldToCanvas({x, y})});
}

void ScriptedTouches::Send(Engine::InputEvent event)
{
    // At frame 5 with nothing queued, Down, Move and Up land on frames 6, 7 and 8. Once those are
    // polled the map is empty and counting starts again from the current frame.
    long frame = Engine::Time::FrameCount() + 1;
    if (!m_events->empty()) {
        frame = std::max(frame, m_events->rbegin()->first + 1);
    }
    (*m_events)[frame].push_back(std::move(event));
}

} // namespace TestSupport
