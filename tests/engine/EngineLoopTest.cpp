/*
 * Tests of the frame loop: which hooks run, in what order and in which frame, and how time,
 * failures, quitting and pauses act on them. A typical test builds an engine harness, makes
 * objects in the active scene, runs a set number of frames and compares the list its hooks wrote
 * to with the expected trace. The harness steps the clock itself, by 1/64 s a frame unless told
 * otherwise, so results do not hang on real time. A list that a HookRecorder writes to is declared
 * before the harness, because unloading still calls hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "tests/engine/HookRecorder.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using Engine::SceneManager;
using Engine::Time;
using Strings = std::vector<std::string>;

namespace {

// Runs a given action in one of its hooks.
class Hooked : public Engine::Component {
public:
    // The actions are set through the reference that AddComponent returns. On an active object the
    // component wakes inside that call, so an onAwake set afterwards comes too late.
    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    std::function<void()> onFixedUpdate;
    std::function<bool()> onQuit;
    std::function<void(bool)> onPause;

protected:
    void Awake() override { run(onAwake); }
    void Start() override { run(onStart); }
    void Update() override { run(onUpdate); }
    void LateUpdate() override { run(onLateUpdate); }
    void FixedUpdate() override { run(onFixedUpdate); }
    // With no action set the answer is true, which lets the quit go on; false cancels it.
    bool OnApplicationQuit() override { return onQuit ? onQuit() : true; }
    void OnApplicationPause(bool paused) override
    {
        if (onPause) {
            onPause(paused);
        }
    }

private:
    // Calling an empty std::function throws std::bad_function_call, so a hook without an action is
    // skipped.
    static void run(const std::function<void()>& action)
    {
        if (action) {
            action();
        }
    }
};

// An object made here is live at once, without a scene load, so a component added to it while it
// is active wakes inside AddComponent.
GameObject& makeObject(const std::string& name)
{
    return SceneManager::GetActiveScene().CreateObject(name);
}

// The ways a class comes by its frame call: its own override, public or private, or one of a base class.
class PublicUpdate : public Engine::Component {
public:
    explicit PublicUpdate(Strings& calls)
        : m_calls(calls)
    {
    }
    void Update() override { m_calls.push_back(Owner().Name()); }

private:
    Strings& m_calls;
};

// The call comes through the base class, so virtual dispatch reaches the override although it is
// private here.
class PrivateUpdate : public Engine::Component {
public:
    explicit PrivateUpdate(Strings& calls)
        : m_calls(calls)
    {
    }

private:
    void Update() override { m_calls.push_back(Owner().Name()); }
    Strings& m_calls;
};

// Overrides nothing itself, so the loop has to find the Update it inherits.
class InheritedUpdate final : public PublicUpdate {
public:
    using PublicUpdate::PublicUpdate;
};

// Takes part in no phase.
class Idle final : public Engine::Component { };

} // namespace

// Awake and OnEnable run as a pair for each object, and no Start comes before the last pair is
// done, so a Start can count on the whole scene being awake. From there each phase goes over all
// three objects before the next begins.
TEST(EngineLoop, WakesEveryObjectOfASceneBeforeAnyStartsThenRunsTheFrameInOrder)
{
    Strings calls; // outlives the engine, which records into it as it unloads
    TestSupport::EngineHarness engine;
    SceneManager::RegisterScene("Town", [&](Engine::Scene& scene) {
        GameObject& a = scene.CreateObject("a");
        a.AddComponent<HookRecorder>(calls);
        GameObject& b = scene.CreateObject("b");
        b.AddComponent<HookRecorder>(calls);
        GameObject& c = scene.CreateObject("c");
        c.GetTransform().SetParent(&b.GetTransform());
        c.AddComponent<HookRecorder>(calls);
    });
    SceneManager::LoadScene("Town");
    EXPECT_TRUE(calls.empty()) << "a load waits for the next frame";

    engine.RunFrames(1, 0.025); // one physics step
    EXPECT_EQ(calls,
        (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start", "b.Start",
            "c.Start", "a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
            "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST(EngineLoop, ComponentAddedToALiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    Time::SetTimeScale(0); // no physics steps in the way
    GameObject& host = makeObject("host");
    GameObject& target = makeObject("late");
    host.AddComponent<Hooked>().onUpdate = [&] {
        if (Time::FrameCount() == 2) {
            // The two markers bracket the call: Awake and OnEnable fall between them, so they run
            // inside AddComponent, while Start comes only after the adding has returned.
            calls.push_back("adding");
            target.AddComponent<HookRecorder>(calls);
            calls.push_back("added");
        }
    };
    engine.RunFrames(3);
    EXPECT_EQ(calls,
        (Strings{"adding", "late.Awake", "late.OnEnable", "added", "late.Start", "late.Update", "late.LateUpdate"}));
}

// The phases list only the components with the call, in the order of their objects, however a class overrides it.
TEST(EngineLoop, FrameCallsFollowObjectOrderWhateverTheOverride)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    Time::SetTimeScale(0);
    GameObject& kept = makeObject("kept");
    GameObject& first = makeObject("first");
    GameObject& second = makeObject("second");
    GameObject& third = makeObject("third");
    // Components are added against the creation order of their objects. A loop that went by order
    // of adding would give third, second, first, kept.
    third.AddComponent<InheritedUpdate>(calls);
    second.AddComponent<Idle>();
    second.AddComponent<PrivateUpdate>(calls);
    first.AddComponent<PublicUpdate>(calls);
    kept.AddComponent<PublicUpdate>(calls);
    kept.DontDestroyOnLoad();
    engine.RunFrames(1);
    EXPECT_EQ(calls, (Strings{"kept", "first", "second", "third"})) << "kept objects first, then by creation";

    calls.clear();
    // Destroyed and inactive objects have dropped out by the next frame, and the rest keep their
    // order.
    first.Destroy();
    engine.RunFrames(1);
    EXPECT_EQ(calls, (Strings{"kept", "second", "third"}));
    calls.clear();
    second.SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(calls, (Strings{"kept", "third"}));
}

// What a Start makes starts in the same pass, so it has its first Update in the same frame.
TEST(EngineLoop, AComponentMadeInStartStartsBeforeTheFrameCalls)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    Time::SetTimeScale(0);
    GameObject& made = makeObject("made");
    GameObject& maker = makeObject("maker");
    // On an object that comes before the maker's, and on the maker's own.
    maker.AddComponent<Hooked>().onStart = [&] {
        // The object "made" stands before "maker", so the Start pass has already reached a later
        // object when this component appears. It must still start in this frame, and ahead of the
        // maker's new one.
        made.AddComponent<HookRecorder>(calls);
        maker.AddComponent<HookRecorder>(calls);
    };
    engine.RunFrames(1);
    EXPECT_EQ(calls,
        (Strings{"made.Awake", "made.OnEnable", "maker.Awake", "maker.OnEnable", "made.Start", "maker.Start",
            "made.Update", "maker.Update", "made.LateUpdate", "maker.LateUpdate"}));
}

TEST(EngineLoop, ActiveAndEnabledFlagsDriveWakeEnableAndFrameCalls)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    Time::SetTimeScale(0); // no physics steps in the way
    GameObject& parent = makeObject("parent");
    GameObject& child = makeObject("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    auto& recorder = child.AddComponent<HookRecorder>(calls);
    engine.RunFrames();
    EXPECT_TRUE(calls.empty()) << "an object under an inactive parent does not wake";

    // Waking does not wait for a frame: activating the parent runs the child's Awake and OnEnable
    // within the call.
    parent.SetActive(true);
    EXPECT_EQ(calls, (Strings{"child.Awake", "child.OnEnable"}));
    calls.clear();
    // Disabled before its first frame, the component has had its Awake but not its Start, which is
    // held back until it is enabled again.
    recorder.SetEnabled(false);
    engine.RunFrames();
    EXPECT_EQ(calls, (Strings{"child.OnDisable"})) << "a disabled component neither starts nor updates";
    calls.clear();
    // Each of the three flips leaves its own call. Awake is not repeated, and the Start held back
    // so far comes once, in the frame that follows.
    recorder.SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    engine.RunFrames();
    EXPECT_EQ(calls,
        (Strings{
            "child.OnEnable", "child.OnDisable", "child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST(EngineLoop, PhysicsStepsFollowScaledTime)
{
    struct Case {
        float timeScale;
        double frameTime;
        int frames;
        int steps;
    };
    // The expected counts agree with a fixed step of 0.02 s: ten frames of 1/64 s make 0.15625 s,
    // which holds 7 whole steps; at half speed 0.078125 s holds 3, at double speed 0.3125 s holds
    // 15. In the last case the frame time is clamped, so three frames of 5 s give 5 steps each
    // instead of 250.
    for (const Case& c : {Case{1, 1.0 / 64, 10, 7}, Case{0.5f, 1.0 / 64, 10, 3}, Case{2, 1.0 / 64, 10, 15},
             Case{0, 1.0 / 64, 50, 0}, Case{1, 5.0, 3, 15}}) {
        // A new engine for each case, so that time left over from one cannot add a step to the
        // next.
        TestSupport::EngineHarness engine;
        int steps = 0;
        makeObject("physics").AddComponent<Hooked>().onFixedUpdate = [&] {
            ++steps;
            // Within a physics step DeltaTime is the fixed step, whatever the time scale and frame
            // time.
            EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime);
        };
        Time::SetTimeScale(c.timeScale);
        engine.RunFrames(c.frames, c.frameTime);
        EXPECT_EQ(steps, c.steps) << "scale " << c.timeScale << ", frame time " << c.frameTime;
    }
}

TEST(EngineLoop, TimeFollowsTheInjectedClock)
{
    TestSupport::EngineHarness engine;
    const std::int64_t wallStart = Time::WallClockMilliseconds();
    Time::SetTimeScale(0.5f);
    // The scale acts on DeltaTime alone: four frames at half speed still count as 4/64 s of real
    // time.
    engine.RunFrames(4);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 64);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 64);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 4.0f / 64);

    // A stall: the frame is clamped, real time is not.
    engine.RunFrames(1, 3.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 3.0f + 4.0f / 64);
    EXPECT_EQ(Time::WallClockMilliseconds(), wallStart + 3062); // 3062.5 ms, counted in whole milliseconds

    // At scale 0 game time stands still, while real time gains a fifth 1/64 s.
    Time::SetTimeScale(0);
    engine.RunFrames();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 3.0f + 5.0f / 64);
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST(EngineLoop, AFailingHookOrServiceEndsOnlyItself)
{
    Strings calls;
    TestSupport::LogCapture log;
    TestSupport::EngineHarness engine;
    Time::SetTimeScale(0); // no physics steps in the way
    // This object comes before "next", so next.Update is recorded only if the loop goes on past
    // the exception. The faulty component's own LateUpdate shows that it keeps its other calls.
    auto& faulty = makeObject("faulty").AddComponent<Hooked>();
    faulty.onUpdate = [] { throw std::runtime_error("Unknown Text Key : X"); };
    faulty.onLateUpdate = [&] { calls.push_back("faulty.LateUpdate"); };
    makeObject("next").AddComponent<HookRecorder>(calls);
    // The service records before it throws, so its second entry shows that a failure does not
    // remove it. Its place in a frame is after the Start pass and before the updates.
    engine.Loop().AddFrameService([&] {
        calls.push_back("service");
        throw std::runtime_error("poll failed");
    });
    engine.RunFrames(2);
    EXPECT_EQ(calls,
        (Strings{"next.Awake", "next.OnEnable", "next.Start", "service", "next.Update", "faulty.LateUpdate",
            "next.LateUpdate", "service", "next.Update", "faulty.LateUpdate", "next.LateUpdate"}));
    EXPECT_TRUE(log.Contains("Update of 'faulty' (") && log.Contains("failed: Unknown Text Key : X"));
    EXPECT_TRUE(log.Contains("A frame service failed: poll failed"));
}

TEST(EngineLoop, QuitGoesThroughTheQuitNotice)
{
    // In the third case the component cancels the quit but calls HardQuit from within the notice,
    // and the hard quit must win over the false it then returns.
    enum class Answer { Allow, Cancel, CancelThenHardQuit };
    for (const Answer answer : {Answer::Allow, Answer::Cancel, Answer::CancelThenHardQuit}) {
        TestSupport::LogCapture log;
        // Declared outside the inner block, so that what is recorded during unloading can be read
        // once the engine is gone.
        Strings calls;
        {
            TestSupport::EngineHarness engine;
            makeObject("watcher").AddComponent<HookRecorder>(calls);
            makeObject("saver").AddComponent<Hooked>().onQuit = [&] {
                calls.push_back("asked");
                if (answer == Answer::CancelThenHardQuit) {
                    calls.push_back("saved");
                    Engine::Application::HardQuit();
                }
                return answer == Answer::Allow;
            };
            engine.RunFrames();
            // Quit only asks. The notice goes out in the next frame, so the application does not
            // count as quitting yet.
            Engine::Application::Quit();
            EXPECT_FALSE(Engine::Application::IsQuitting());
            engine.RunFrames();
            const bool quits = answer != Answer::Cancel;
            EXPECT_EQ(engine.Loop().IsRunning(), !quits);
            EXPECT_EQ(Engine::Application::IsQuitting(), quits);
            EXPECT_EQ(log.Contains("Quit cancelled by 'saver'"), answer != Answer::Allow);
            EXPECT_EQ(log.Contains("Application quit after 2 frames"), quits);
            if (quits) {
                // A loop that has quit refuses further frames.
                EXPECT_THROW(engine.Loop().RunFrame(), std::logic_error);
            }
            // Drops the trace of the frames, so that only the unloading is left to compare, which
            // is the same for all three answers.
            calls.clear();
        }
        EXPECT_EQ(calls, (Strings{"watcher.OnDisable", "watcher.OnDestroy"})) << "the engine's end unloads all";
    }
}

TEST(EngineLoop, PauseNoticesReachEveryComponentOncePerChange)
{
    TestSupport::EngineHarness engine;
    std::vector<bool> notices;
    makeObject("a").AddComponent<Hooked>().onPause = [&](bool paused) { notices.push_back(paused); };
    engine.Loop().NotifyPause(true);
    // Repeats the current state and so sends nothing: three calls make two notices.
    engine.Loop().NotifyPause(true);
    engine.Loop().NotifyPause(false);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

TEST(EngineLoop, OnlyOneEngineAtATime)
{
    TestSupport::EngineHarness engine;
    // The second constructor must throw without displacing the running engine, which the check
    // below confirms.
    EXPECT_THROW(TestSupport::EngineHarness(), std::logic_error);
    EXPECT_NO_THROW(Time::FrameCount()) << "the first engine is still the current one";
}
