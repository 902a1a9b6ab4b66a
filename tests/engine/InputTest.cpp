/*
 * Feeds scripted input events through the engine loop and checks the touch list and back key that
 * game code reads between frames. A fake source keyed by frame number replaces the real one, and
 * the tests run one frame at a time, so each check sees the state that a single frame left behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/Input.h"
#include "tests/support/EngineHarness.h"

using Engine::InputEvent;
using Engine::TouchPhase;
using Kind = Engine::InputEvent::Kind;

namespace {

class FakeInput final : public Engine::InputSource {
public:
    explicit FakeInput(std::map<long, std::vector<InputEvent>> events)
        : m_events(std::move(events))
    {
    }
    // A frame with no script gets an empty list, because operator[] inserts one; this also keeps
    // the map from being const.
    std::vector<InputEvent> Poll(long frame) override { return m_events[frame]; }

private:
    std::map<long, std::vector<InputEvent>> m_events;
};

InputEvent down(float x, float y)
{
    return {Kind::TouchDown, {x, y}};
}
InputEvent move(float x, float y)
{
    return {Kind::TouchMove, {x, y}};
}
InputEvent up(float x, float y)
{
    return {Kind::TouchUp, {x, y}};
}

} // namespace

TEST(Input, TouchesChangePhaseAtMostOnceAFrame)
{
    struct Case {
        const char* name;
        std::map<long, std::vector<InputEvent>> events;
        // An empty optional stands for a frame with no touch listed, and the length decides how
        // many frames the case runs.
        std::vector<std::optional<TouchPhase>> phases; // frames 1, 2, ...
    };
    using P = TouchPhase;
    // In the third case frame 3 brings both a release and a press: that frame shows Ended, and the
    // press shows as Began in frame 4.
    const std::vector<Case> cases{
        {"tap within one frame", {{1, {down(5, 6), up(5, 6)}}}, {P::Began, P::Ended, std::nullopt}},
        {"drag", {{1, {down(5, 6)}}, {2, {move(7, 8)}}, {4, {up(9, 9)}}},
            {P::Began, P::Moved, P::Stationary, P::Ended}},
        {"release and press again in one frame", {{1, {down(1, 1)}}, {3, {up(1, 1), down(2, 2)}}},
            {P::Began, P::Stationary, P::Ended, P::Began}},
        {"a move without a touch is nothing", {{1, {move(3, 3)}}}, {std::nullopt}},
    };
    for (const Case& c : cases) {
        TestSupport::EngineHarness engine;
        engine.Loop().SetInputSource(std::make_unique<FakeInput>(c.events));
        for (std::size_t frame = 0; frame < c.phases.size(); ++frame) {
            engine.RunFrames();
            const auto& touches = Engine::Input::Touches();
            // Must be an ASSERT, since touches[0] below would be out of range on an empty list.
            ASSERT_EQ(touches.size(), c.phases[frame] ? 1u : 0u) << c.name << ", frame " << frame + 1;
            if (c.phases[frame]) {
                EXPECT_EQ(touches[0].phase, *c.phases[frame]) << c.name << ", frame " << frame + 1;
            }
        }
    }
}

TEST(Input, ATouchKeepsItsLatestPositionAndTheBackKeyLastsOneFrame)
{
    TestSupport::EngineHarness engine;
    // The move arrives in the same frame as the press, yet its position (30, 40) counts at once.
    engine.Loop().SetInputSource(std::make_unique<FakeInput>(
        std::map<long, std::vector<InputEvent>>{{1, {down(10, 20), move(30, 40), {Kind::Back}}}, {2, {up(50, 60)}}}));
    engine.RunFrames();
    EXPECT_EQ(Engine::Input::Touches().at(0).position, (Engine::Vector2{30, 40}));
    EXPECT_TRUE(Engine::Input::GetBackKeyDown());
    engine.RunFrames();
    EXPECT_EQ(Engine::Input::Touches().at(0).position, (Engine::Vector2{50, 60}));
    EXPECT_FALSE(Engine::Input::GetBackKeyDown());
}
