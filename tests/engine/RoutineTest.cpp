/*
 * Drives coroutine routines frame by frame and checks when they resume, when they end and when
 * their frames are freed. A component supplies the routines and records its progress in a tick
 * count and in the number of the frame it resumed in. The tests start those routines, run a known
 * number of frames, and compare. A witness object living inside a routine's frame reports when
 * that frame is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

using Engine::Routine;
using Engine::Time;
using Engine::Wait;

namespace {

// Sets a flag when it dies, to show when a routine's frame is freed.
struct Witness {
    bool& dead;
    ~Witness() { dead = true; }
};

class Runner : public Engine::Component {
public:
    long resumedAt = 0;
    int ticks = 0;

    // Leaves resumedAt at 0 if the wait never ends, which the table below uses for "not resumed".
    // The wait is a by-value parameter, so it lives in the routine's own frame.
    Routine waitOnce(Wait wait)
    {
        co_await std::move(wait);
        resumedAt = Time::FrameCount();
    }
    Routine tickForever(bool& dead)
    {
        // The loop has no exit, so this local dies only when the suspended frame itself is
        // destroyed from outside.
        const Witness witness{dead};
        while (true) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    }
    Routine failAfterAFrame()
    {
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    }
    // Starts a sibling, then stops every routine of its owner, itself included, in the middle of its own step.
    Routine startSiblingThenStopAll(bool& dead)
    {
        const Witness witness{dead};
        co_await Engine::NextFrame();
        StartRoutine(waitOnce(Engine::NextFrame()));
        StopAllRoutines();
        // Still runs after the stop, because a coroutine gives up control only at a co_await. The
        // count reaches 1 here; the increment after the next wait would make it 2.
        ++ticks;
        co_await Engine::NextFrame();
        ++ticks;
    }
};

Runner& makeRunner()
{
    return Engine::SceneManager::GetActiveScene().CreateObject("runner").AddComponent<Runner>();
}

} // namespace

TEST(Routine, EachWaitResumesInTheFirstFrameItsConditionHolds)
{
    struct Case {
        const char* name;
        float timeScale;
        std::function<Wait(bool& flag)> wait;
        long resumesInFrame; // 0: not within 40 frames
    };
    // Routines start after frame 1; a frame lasts 1/64 s.
    const std::vector<Case> cases{
        {"next frame", 1, [](bool&) { return Engine::NextFrame(); }, 2},
        {"next frame, time stopped", 0, [](bool&) { return Engine::NextFrame(); }, 2},
        {"scaled seconds", 1, [](bool&) { return Engine::WaitForSeconds(0.25f); }, 17},
        {"scaled seconds at half speed", 0.5f, [](bool&) { return Engine::WaitForSeconds(0.25f); }, 33},
        {"scaled seconds, time stopped", 0, [](bool&) { return Engine::WaitForSeconds(0.25f); }, 0},
        {"real seconds, time stopped", 0, [](bool&) { return Engine::WaitForSecondsRealtime(0.25f); }, 17},
        {"until a flag set before frame 5", 1, [](bool& flag) { return Engine::WaitUntil([&flag] { return flag; }); },
            5},
        {"until a flag already set", 1,
            [](bool& flag) {
                // The inner lambda captures the test's own bool through the reference, so the
                // condition can still read it after this call has returned.
                flag = true;
                return Engine::WaitUntil([&flag] { return flag; });
            },
            2},
    };
    for (const Case& c : cases) {
        TestSupport::EngineHarness engine;
        Runner& runner = makeRunner();
        bool flag = false;
        Time::SetTimeScale(c.timeScale);
        engine.RunFrames();
        runner.StartRoutine(runner.waitOnce(c.wait(flag)));
        for (long frame = 2; frame <= 40; ++frame) {
            // Runs before the frame it names, so the flag is already up when frame 5 evaluates the
            // condition, and it stays up afterwards.
            flag = flag || frame == 5;
            engine.RunFrames();
        }
        EXPECT_EQ(runner.resumedAt, c.resumesInFrame) << c.name;
    }
}

TEST(Routine, EndsWithItsOwnerOrWhenStopped)
{
    enum class End { Stop, Deactivate, DestroyOwner };
    for (const End end : {End::Stop, End::Deactivate, End::DestroyOwner}) {
        TestSupport::EngineHarness engine;
        Runner& runner = makeRunner();
        bool dead = false;
        // The returned id is what StopRoutine takes; 0 is kept for a routine that was not started.
        const int id = runner.StartRoutine(runner.tickForever(dead));
        engine.RunFrames(3);
        // One tick for each frame run: the routine was started before the first of them and
        // already resumes in it.
        EXPECT_EQ(runner.ticks, 3);
        switch (end) {
        case End::Stop:
            runner.StopRoutine(id);
            break;
        case End::Deactivate:
            runner.Owner().SetActive(false);
            break;
        case End::DestroyOwner:
            runner.Owner().Destroy();
            break;
        }
        // Read before the next frame runs, because the runner is not touched after that frame when
        // its owner was destroyed.
        const int ticks = runner.ticks;
        engine.RunFrames();
        EXPECT_TRUE(dead) << "its frame is freed by the end of the frame";
        if (end != End::DestroyOwner) {
            // Waking the object again, or leaving it active after a plain stop, must not revive
            // the routine, so the tick count has to stand still for two frames.
            runner.Owner().SetActive(true);
            engine.RunFrames(2);
            EXPECT_EQ(runner.ticks, ticks) << "a routine does not come back";
        }
    }
}

TEST(Routine, StoppingItselfMidStepIsSafe)
{
    TestSupport::EngineHarness engine;
    Runner& runner = makeRunner();
    bool dead = false;
    runner.StartRoutine(runner.startSiblingThenStopAll(dead));
    // The first frame holds the step that stops everything; the other two would show a later tick
    // or a resumed sibling.
    engine.RunFrames(3);
    EXPECT_EQ(runner.ticks, 1) << "the step that stopped it runs to its next wait, no further";
    EXPECT_TRUE(dead);
    EXPECT_EQ(runner.resumedAt, 0) << "the sibling was stopped too";
}

TEST(Routine, AFailingStepEndsOnlyThatRoutine)
{
    TestSupport::LogCapture log;
    TestSupport::EngineHarness engine;
    Runner& runner = makeRunner();
    bool dead = false;
    runner.StartRoutine(runner.failAfterAFrame());
    runner.StartRoutine(runner.tickForever(dead));
    engine.RunFrames(4);
    // Both routines resume in the first frame, where one throws. Four ticks in four frames show
    // that the other missed none, not even in that frame.
    EXPECT_EQ(runner.ticks, 4);
    // The type name is matched in the form GCC and Clang give to a class in an unnamed namespace.
    EXPECT_TRUE(log.Contains("A routine of 'runner' ((anonymous namespace)::Runner) failed: boom"));
}

TEST(Routine, DoesNotStartOnAnInactiveObject)
{
    TestSupport::LogCapture log;
    TestSupport::EngineHarness engine;
    Runner& runner = makeRunner();
    runner.Owner().SetActive(false);
    EXPECT_EQ(runner.StartRoutine(runner.waitOnce(Engine::NextFrame())), 0);
    runner.Owner().SetActive(true);
    // Activating the object afterwards does not start the refused routine late.
    engine.RunFrames(2);
    EXPECT_EQ(runner.resumedAt, 0);
    EXPECT_TRUE(log.Contains("was not started: the object is inactive"));
}
