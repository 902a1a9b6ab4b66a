/*
 * Checks the engine's scenes, objects, transforms, prefabs and packaged files by building small
 * scenes in code and running frames. Small components record their wakes, enables or hook calls,
 * and the tests compare these records with the order expected. Much of the checking concerns
 * timing: a scene load or the removal of a destroyed object shows its full effect after a frame
 * has run, while a refusal throws from the call itself. State that outlives a test, such as the
 * static instance pointer or the package directory, is reset or put back by the test that uses it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Find.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneLoadWatch.h"
#include "engine/WeakRef.h"
#include "engine/ui/CanvasSpace.h"
#include "platform/config/AppPaths.h"
#include "platform/display/HeadlessTextInput.h"
#include "platform/display/MemoryClipboard.h"
#include "tests/engine/HookRecorder.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/InstalledClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using Engine::GameObject;
using Engine::SceneManager;
using Strings = std::vector<std::string>;

namespace {

// A save manager in miniature: the first instance stays, a second one destroys itself when it wakes.
class Keeper : public Engine::Component {
public:
    // Shared by every Keeper and kept between tests in one process, so a test has to clear it
    // before its first Keeper wakes.
    static inline Keeper* s_instance = nullptr;

protected:
    void Awake() override
    {
        if (s_instance != nullptr && s_instance != this) {
            Owner().Destroy();
            return;
        }
        s_instance = this;
        Owner().DontDestroyOnLoad();
    }
    void OnDestroy() override
    {
        // A duplicate gets this call too when it is removed; without the comparison it would clear
        // the pointer to the instance that stayed.
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }
};

class Waiter : public Engine::Component {
public:
    long resumedAt = 0;

    // Takes the shared pointer by value, so the routine's frame holds its own share of the load
    // while it is suspended.
    Engine::Routine waitFor(std::shared_ptr<const Engine::AsyncSceneLoad> load)
    {
        // The threshold 0.8 lies below the 0.9 at which a held load stands, so the wait can end
        // while activation is still forbidden.
        co_await Engine::WaitForSceneLoad(std::move(load), 0.8f);
        resumedAt = Engine::Time::FrameCount();
    }
};

// Counts its object's children when it wakes.
class ChildCounter : public Engine::Component {
public:
    std::size_t childrenAtAwake = 0;

protected:
    void Awake() override { childrenAtAwake = GetTransform().Children().size(); }
};

GameObject& makeObject(const std::string& name)
{
    return SceneManager::GetActiveScene().CreateObject(name);
}

// Counts its wakes and enables.
class WakeCounter : public Engine::Component {
public:
    int awakes = 0;
    int enables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

// An interface beside Component, as touch listeners are.
class Tappable {
public:
    virtual ~Tappable() = default;
};

class Base : public Engine::Component { };
// Tappable is a second base, so a pointer to it may differ in address from one to the component,
// and a lookup by interface has to convert it properly.
class Derived final : public Base, public Tappable { };

} // namespace

TEST(Scene, BackgroundLoadHoldsTheSceneUntilActivationIsAllowed)
{
    // Declared before the engine, so the list still exists if objects report hooks while the
    // engine is torn down. Both scenes write to it, which lets the test compare the order of calls
    // across the change of scene.
    Strings calls;
    TestSupport::EngineHarness engine;
    SceneManager::RegisterScene(
        "Title", [&](Engine::Scene& s) { s.CreateObject("title").AddComponent<HookRecorder>(calls); });
    SceneManager::RegisterScene(
        "Main", [&](Engine::Scene& s) { s.CreateObject("main").AddComponent<HookRecorder>(calls); });
    SceneManager::LoadScene("Title");
    engine.RunFrames();
    Engine::Time::SetTimeScale(0); // no physics steps in the way
    calls.clear();

    const auto load = SceneManager::LoadSceneAsync("Main");
    // Has to be set before the next frame runs; otherwise the scene could change as soon as it is
    // built.
    load->SetAllowSceneActivation(false);
    auto& waiter = makeObject("waiter").AddComponent<Waiter>();
    // The waiter is created in Title, the active scene, and would be unloaded with it otherwise.
    waiter.Owner().DontDestroyOnLoad();
    waiter.StartRoutine(waiter.waitFor(load));
    EXPECT_FLOAT_EQ(load->Progress(), 0);
    engine.RunFrames(3); // frames 2 to 4
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    EXPECT_EQ(Engine::FindObjectByName("main"), nullptr) << "a held scene is not loaded";
    EXPECT_EQ(waiter.resumedAt, 2) << "built at the start of frame 2, seen by routines later in it";
    // The scene's objects have been built by now, but building does not wake them; that waits for
    // activation.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "main.Awake"), 0);

    load->SetAllowSceneActivation(true);
    // Drops what Title recorded in the held frames, so the list below is exactly one frame's
    // calls.
    calls.clear();
    engine.RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    // The old scene is disabled and destroyed before the new one wakes, and the new scene gets its
    // first Start and updates in that same frame.
    EXPECT_EQ(calls,
        (Strings{"title.OnDisable", "title.OnDestroy", "main.Awake", "main.OnEnable", "main.Start", "main.Update",
            "main.LateUpdate"}));
    EXPECT_NE(Engine::FindObjectByName("waiter"), nullptr) << "it survives scene loads";
}

namespace {

// A display that draws nothing, shown live (a window) or not.
class BareDisplay final : public Engine::Display {
public:
    // The flag is the one difference between the two runs below, so a different outcome can come
    // from nothing else.
    explicit BareDisplay(bool live)
        : m_live(live)
    {
    }
    Engine::DisplayEvents PumpEvents() override { return {}; }
    void DrawFrame(const std::vector<Drawer>&) override { }
    void SaveScreenshot(const std::filesystem::path&, const std::vector<Drawer>&) override { }
    bool ShowsLive() const override { return m_live; }
    Engine::HeadlessTextInput& GetTextInput() override { return m_textInput; }
    Engine::MemoryClipboard& GetClipboard() override { return m_clipboard; }

private:
    const bool m_live;
    Engine::HeadlessTextInput m_textInput;
    Engine::MemoryClipboard m_clipboard;
};

} // namespace

// On a live display a built scene shows only once each preparer says it is ready, each asked once a frame from
// the frame the scene is built; elsewhere preparers are never asked, so a headless run repeats frame for frame.
TEST(Scene, ALiveDisplayShowsABuiltSceneOnceItsPreparersSayItIsReady)
{
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "headless");
        // Declared before the loop that uses its clock, so it is destroyed after it.
        TestSupport::InstalledClock clock;
        Engine::EngineLoop loop(clock.Clock(), std::make_unique<BareDisplay>(live));
        int asked = 0;
        bool ready = false;
        // Two stages: the outer function is given the built scene, and the function it returns is
        // then polled for readiness. The inner one captures the test's counter and flag, not the
        // scene.
        loop.AddScenePreparer([&](const Engine::Scene& scene) {
            EXPECT_EQ(scene.Name(), "Main");
            EXPECT_FALSE(scene.IsLoaded()) << "prepared before it wakes";
            return [&] {
                ++asked;
                return ready;
            };
        });
        SceneManager::RegisterScene("Main", [](Engine::Scene& s) { s.CreateObject("main"); });
        const auto load = SceneManager::LoadSceneAsync("Main");
        for (int i = 0; i < 3; ++i) {
            loop.RunFrame();
        }
        // Three frames give three polls, all answered false, so the live scene stays hidden.
        // Without a live display the load has finished by now and nobody was asked.
        EXPECT_EQ(asked, live ? 3 : 0);
        EXPECT_EQ(load->IsDone(), !live);
        // An empty name is that of the scene active before anything was loaded.
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), live ? "" : "Main");
        ready = true;
        // This frame makes the fourth poll and gets true. The second one must not ask again, or
        // the count would be 5.
        loop.RunFrame();
        loop.RunFrame();
        EXPECT_EQ(asked, live ? 4 : 0) << "no longer asked once the scene shows";
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    }
}

// A load's longest frame, from the first frame it waits in to some frames after the scene shows, is logged once.
TEST(Scene, ALoadLogsItsLongestFrameOnce)
{
    const TestSupport::LogCapture log;
    Engine::SceneLoadWatch watch;
    // Longer than every frame of the load, yet it must not count, because no load was waiting.
    watch.Frame(0.5, false, "Logo"); // before the load
    watch.Frame(0.02, true, "Logo"); // built
    // The longest frame that counts: of 0.02, 0.087 and 0.01 s the largest is 0.087, logged as 87
    // ms under the name of the scene shown by then.
    watch.Frame(0.087, true, "Town"); // shown
    for (int i = 0; i < Engine::SceneLoadWatch::FramesAfterLoad; ++i) {
        watch.Frame(0.01, false, "Town");
    }
    // Comes after the counted frames have run out, so it neither changes the figure nor causes a
    // second report.
    watch.Frame(0.3, false, "Town");
    const Strings lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("Scene ") != std::string::npos; }),
        1);
    EXPECT_TRUE(log.Contains("Scene Town loaded; its longest frame took 87 ms"));
}

TEST(Scene, AHalfBuiltSceneIsNeverStartedAndTheRunEndsAsAFailure)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    SceneManager::RegisterScene("Title", [](Engine::Scene&) {});
    SceneManager::RegisterScene("Broken", [&](Engine::Scene& s) {
        // Added before the throw, so there is an object that would record its Awake if the
        // half-built scene were ever started.
        s.CreateObject("half").AddComponent<HookRecorder>(calls);
        throw std::runtime_error("Missing setting fonts.default");
    });
    SceneManager::LoadScene("Title");
    engine.RunFrames();
    // Captures from here on, after Title has loaded, so the log holds the failing load.
    const TestSupport::LogCapture log;
    SceneManager::LoadScene("Broken");
    engine.RunFrames();
    EXPECT_TRUE(log.Contains("Building scene Broken failed: Missing setting fonts.default"));
    EXPECT_TRUE(Engine::Application::HasFailed());
    EXPECT_FALSE(engine.Loop().IsRunning());
    // The scene that was showing stays active, since the failed one never took its place.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(calls.empty()) << calls.front();
}

TEST(Scene, UnknownOrTwiceRegisteredNamesAreRefused)
{
    TestSupport::EngineHarness engine;
    SceneManager::RegisterScene("Logo", [](Engine::Scene&) {});
    EXPECT_THROW(SceneManager::RegisterScene("Logo", [](Engine::Scene&) {}), std::invalid_argument);
    // The exception comes from the call itself, with no frame run, so a caller learns of a wrong
    // name at once.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST(Scene, ObjectsKeptAcrossLoadsSurviveWithTheirChildren)
{
    Strings calls;
    TestSupport::EngineHarness engine;
    SceneManager::RegisterScene("Main", [&](Engine::Scene& s) {
        GameObject& director = s.CreateObject("Director");
        director.AddComponent<HookRecorder>(calls);
        // The panel is not marked to be kept; it survives because its parent is.
        s.CreateObject("panel").GetTransform().SetParent(&director.GetTransform());
        s.CreateObject("town").AddComponent<HookRecorder>(calls);
    });
    SceneManager::RegisterScene("Logo", [](Engine::Scene&) {});
    SceneManager::LoadScene("Main");
    Engine::Time::SetTimeScale(0); // no physics steps in the way
    engine.RunFrames();
    GameObject* director = Engine::FindObjectByName("Director");
    ASSERT_NE(director, nullptr);
    director->DontDestroyOnLoad();
    // A weak reference, because the town is destroyed with its scene and a plain pointer could not
    // be tested afterwards. The director stays alive, so a plain pointer serves for it.
    const Engine::WeakRef<GameObject> town(Engine::FindObjectByName("town"));

    SceneManager::LoadScene("Logo");
    // Clearing after the request loses nothing: the load takes place in the next frame, so the
    // town's last hooks still land in the list.
    calls.clear();
    engine.RunFrames();
    EXPECT_EQ(town.Get(), nullptr);
    // The kept director is neither disabled nor woken again; it just goes on updating in the frame
    // of the load.
    EXPECT_EQ(calls, (Strings{"town.OnDisable", "town.OnDestroy", "Director.Update", "Director.LateUpdate"}));
    EXPECT_EQ(Engine::FindObjectByName("Director"), director);
    // Kept objects move out of their scene into one of the engine's own with this name, so
    // unloading Main does not reach them.
    EXPECT_EQ(director->GetScene().Name(), "DontDestroyOnLoad");
    ASSERT_NE(Engine::FindObjectByName("panel"), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("panel")->GetTransform().Parent(), &director->GetTransform());
}

TEST(Scene, ADestroyedDuplicateIsNeverFound)
{
    TestSupport::EngineHarness engine;
    Keeper::s_instance = nullptr;
    Keeper& first = makeObject("DataManager").AddComponent<Keeper>();
    GameObject& duplicate = makeObject("DataManager");
    const Engine::WeakRef<GameObject> duplicateRef(&duplicate);
    // The component wakes inside this call and destroys its owner, so the returned reference is
    // not used.
    duplicate.AddComponent<Keeper>();

    EXPECT_TRUE(duplicate.IsDestroyed()) << "it destroyed itself when it woke";
    // Weak references and lookups drop the object as soon as it is marked destroyed, before any
    // frame has run.
    EXPECT_EQ(duplicateRef.Get(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Keeper>(), &first);
    EXPECT_EQ(Engine::FindObjectsOfType<Keeper>(), (std::vector<Keeper*>{&first}));
    EXPECT_EQ(Engine::FindObjectByName("DataManager"), &first.Owner());
    engine.RunFrames();
    EXPECT_EQ(Keeper::s_instance, &first) << "the duplicate's OnDestroy left the instance alone";
    // The whole list is compared after the frame, so a duplicate that lookups hide but the engine
    // still holds would show here.
    EXPECT_EQ(SceneManager::LoadedObjects(), (std::vector<GameObject*>{&first.Owner()}));

    first.Owner().SetActive(false);
    EXPECT_EQ(Engine::FindObjectOfType<Keeper>(), nullptr) << "inactive objects are not found";
    // Taken while the object is inactive but alive: inactivity hides it from lookups, and Destroy
    // is what empties the reference.
    const Engine::WeakRef<Keeper> firstRef(&first);
    first.Owner().Destroy();
    EXPECT_FALSE(firstRef);
    engine.RunFrames();
    EXPECT_EQ(Keeper::s_instance, nullptr);
    EXPECT_TRUE(SceneManager::LoadedObjects().empty());
}

TEST(Scene, TransformsCombineAndRefuseCycles)
{
    TestSupport::EngineHarness engine;
    GameObject& root = makeObject("root");
    GameObject& child = makeObject("child");
    child.GetTransform().SetParent(&root.GetTransform());
    root.GetTransform().SetLocalPosition({100, 50, 0});
    root.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({10, -5, 3});
    // The parent's scale applies before its position: 100 + 2 * 10 = 120, 50 + 2 * -5 = 40, and 0
    // + 1 * 3 = 3.
    EXPECT_EQ(child.GetTransform().Position(), (Engine::Vector3{120, 40, 3}));
    // The child already hangs under the root, so this would make the root its own ancestor.
    EXPECT_THROW(root.GetTransform().SetParent(&child.GetTransform()), std::invalid_argument);
    root.SetActive(false);
    // The child's own flag is untouched by its parent; only the combined state changes.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    root.Destroy();
    EXPECT_TRUE(child.IsDestroyed()) << "children go with their parent";
}

// Whether an object is active in the hierarchy follows every change above it: an ancestor's flag, a new parent,
// a child made under an inactive parent.
TEST(Scene, ActiveInTheHierarchyFollowsEveryChangeAbove)
{
    TestSupport::EngineHarness engine;
    GameObject& top = makeObject("top");
    GameObject& middle = makeObject("middle");
    GameObject& leaf = makeObject("leaf");
    GameObject& other = makeObject("other");
    middle.GetTransform().SetParent(&top.GetTransform());
    leaf.GetTransform().SetParent(&middle.GetTransform());
    // Reads the states afresh at each call, in the order top, middle, leaf, other.
    const auto active = [&] {
        return std::vector<bool>{
            top.ActiveInHierarchy(), middle.ActiveInHierarchy(), leaf.ActiveInHierarchy(), other.ActiveInHierarchy()};
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true, true}));
    top.SetActive(false);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, true}));
    // Top stays inactive, but middle and leaf now hang under other, so both become active though
    // neither had its own flag changed.
    middle.GetTransform().SetParent(&other.GetTransform());
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true, true})) << "moved under an active parent";
    other.SetActive(false);
    // Changed while other is inactive, so the combined state does not move now; the flag must be
    // remembered for when other comes back.
    middle.SetActive(false);
    other.SetActive(true);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, true})) << "its own flag still holds it";
    middle.SetActive(true);
    leaf.GetTransform().SetParent(&top.GetTransform());
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false, true})) << "moved under an inactive parent";
    // Made active and as a root, so it turns inactive purely by being attached below leaf, which
    // is held by top.
    GameObject& late = makeObject("late");
    late.GetTransform().SetParent(&leaf.GetTransform());
    EXPECT_FALSE(late.ActiveInHierarchy());
    // Changes the parent of leaf, not of late: the new state has to travel down to children of the
    // object that moved.
    leaf.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(late.ActiveInHierarchy()) << "a root is as active as its own flag";
}

// A parent scales, turns, then moves its children; a mirroring parent turns them the other way. Each case is a
// grandparent, a parent and a child, each with a position, a scale and an angle.
TEST(Scene, TurnedParentsCarryTheirChildrenRound)
{
    // The defaults change nothing, so a level written as {} passes its children's positions and
    // angles through.
    struct Level {
        Engine::Vector3 position;
        Engine::Vector3 scale{1, 1, 1};
        float angle = 0;
    };
    struct Case {
        const char* name;
        Level grandparent, parent, child;
        // The expected position and angle of the child as seen from the root, after all levels
        // above it are applied.
        Engine::Vector3 position;
        float angle;
    };
    // In "scaled then turned" (10, 0) doubles to (20, 0), turns to (0, 20) and moves to (100, 20);
    // the angles add to 120. In "turns add up" (50, 0) turns to (0, 50), moves to (100, 50), and
    // the grandparent's turn makes it (-50, 100). Mirroring flips the sign of the child's angle,
    // so 30 becomes -30.
    const Case cases[]{
        {"upright", {}, {{100, 50, 0}, {2, 2, 1}}, {{10, -5, 3}}, {120, 40, 3}, 0},
        {"a quarter turn", {}, {{}, {1, 1, 1}, 90}, {{100, 0, 0}}, {0, 100, 0}, 90},
        {"scaled then turned", {}, {{100, 0, 0}, {2, 2, 1}, 90}, {{10, 0, 0}, {1, 1, 1}, 30}, {100, 20, 0}, 120},
        {"half a turn", {}, {{}, {1, 1, 1}, 180}, {{10, 5, 0}, {1, 1, 1}, -45}, {-10, -5, 0}, 135},
        {"mirrored", {}, {{}, {-1, 1, 1}}, {{10, 0, 0}, {1, 1, 1}, 30}, {-10, 0, 0}, -30},
        {"turns add up", {{}, {1, 1, 1}, 90}, {{100, 0, 0}, {1, 1, 1}, 90}, {{50, 0, 0}}, {-50, 100, 0}, 180},
    };
    TestSupport::EngineHarness engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Transform* above = nullptr;
        Engine::Transform* child = nullptr;
        // Builds the chain from the top down: the first level gets a null parent and is a root,
        // each later one hangs under the level before. After the loop child is the innermost.
        for (const Level& level : {c.grandparent, c.parent, c.child}) {
            child = &makeObject("level").GetTransform();
            child->SetParent(above);
            child->SetLocalPosition(level.position);
            child->SetLocalScale(level.scale);
            child->SetLocalAngle(level.angle);
            above = child;
        }
        // Compared with a tolerance, since turning by an angle in floating point does not give
        // exact results.
        const Engine::Vector3 at = child->Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-3f);
        EXPECT_NEAR(at.y, c.position.y, 1e-3f);
        EXPECT_NEAR(at.z, c.position.z, 1e-3f);
        EXPECT_NEAR(child->Angle(), c.angle, 1e-3f);
        // The way back undoes the parent's whole chain, so the child's world position must come
        // out as its local position again, also under a mirrored or scaled parent.
        const Engine::Vector3 back = UI::WorldToLocal(*child->Parent(), at);
        EXPECT_NEAR(back.x, child->LocalPosition().x, 1e-3f) << "a root point maps back into the parent";
        EXPECT_NEAR(back.y, child->LocalPosition().y, 1e-3f);
    }
}

TEST(Resources, PrefabsWakeOnceWholeAndAHalfBuiltOneIsDestroyed)
{
    TestSupport::EngineHarness engine;
    Engine::Resources::RegisterPrefab("Prefab/Popup/SettingPopup", [](GameObject& root) {
        // Added before the panel exists. Were it woken at once it would count 0 children; the 1
        // expected below shows that waking waits until the builder has finished.
        root.AddComponent<ChildCounter>();
        root.GetScene().CreateObject("BackgroundPanel").GetTransform().SetParent(&root.GetTransform());
    });
    Engine::Resources::RegisterPrefab("Prefab/Popup/Broken", [](GameObject&) { throw std::runtime_error("broken"); });
    EXPECT_THROW(Engine::Resources::RegisterPrefab("Prefab/Popup/Broken", [](GameObject&) {}), std::invalid_argument);
    // An unknown prefab gives null, not an exception, unlike an unknown scene, so callers have to
    // check the result.
    EXPECT_EQ(Engine::Resources::LoadPrefab("Prefab/Popup/Missing"), nullptr);

    GameObject& parent = makeObject("UIRoot");
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab("Prefab/Popup/SettingPopup");
    ASSERT_NE(prefab, nullptr);
    GameObject& popup = prefab->Instantiate(&parent.GetTransform());
    // The object is named after the last part of the prefab's path.
    EXPECT_EQ(popup.Name(), "SettingPopup");
    EXPECT_EQ(popup.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(popup.GetComponent<ChildCounter>()->childrenAtAwake, 1u);
    // Never made active, so an object that lands in it can only have come there by being asked
    // for.
    Engine::Scene loading("Loading");
    const GameObject& early = prefab->Instantiate(loading);
    EXPECT_EQ(&early.GetScene(), &loading) << "a scene still being built takes it, not the active one";
    EXPECT_EQ(early.GetTransform().Parent(), nullptr);

    EXPECT_THROW(Engine::Resources::LoadPrefab("Prefab/Popup/Broken")->Instantiate(), std::runtime_error);
    // The root existed when the builder threw, so it must have been destroyed before the exception
    // reached the caller.
    EXPECT_EQ(Engine::FindObjectByName("Broken"), nullptr);
}

// A prefab that reaches out of itself: a component on an object already there, an object already there moved
// under it, a prefab inside it. Everything it held back wakes once it is whole, and only once.
TEST(Resources, APrefabWakesWhatItHeldBackAndNothingTwice)
{
    TestSupport::EngineHarness engine;
    GameObject& existing = makeObject("existing");
    // Wakes at once, as no prefab is being built yet; its count is already 1 when the outer prefab
    // starts.
    WakeCounter& awake = existing.AddComponent<WakeCounter>();
    GameObject& moved = makeObject("moved");
    WakeCounter& movedCounter = moved.AddComponent<WakeCounter>();
    WakeCounter* added = nullptr;
    WakeCounter* inner = nullptr;
    // The builder stores the pointer because the component is created deep inside the outer
    // instantiation, where the test has no other handle on it.
    Engine::Resources::RegisterPrefab(
        "Prefab/Inner", [&](GameObject& root) { inner = &root.AddComponent<WakeCounter>(); });
    Engine::Resources::RegisterPrefab("Prefab/Outer", [&](GameObject& root) {
        // The object is old and awake, but the component is new, so it must wait like the rest of
        // the prefab.
        added = &existing.AddComponent<WakeCounter>();
        EXPECT_EQ(added->awakes, 0) << "held back while the prefab is built";
        moved.GetTransform().SetParent(&root.GetTransform());
        // The inner Instantiate returns while the outer build is still open, so its end must not
        // wake anything yet.
        Engine::Resources::LoadPrefab("Prefab/Inner")->Instantiate(&root.GetTransform());
        EXPECT_EQ(inner->awakes, 0) << "an inner prefab waits for the outer one";
    });
    Engine::Resources::LoadPrefab("Prefab/Outer")->Instantiate();
    // Two of these woke before the build and two at its end. All must stand at 1: moving a woken
    // object under the root must not wake it a second time.
    for (const WakeCounter* counter : {&awake, added, inner, &movedCounter}) {
        EXPECT_EQ(counter->awakes, 1);
    }
    EXPECT_EQ(added->enables, 1);
    EXPECT_EQ(inner->enables, 1);
    EXPECT_EQ(awake.enables, 1) << "an object the prefab left alone is not woken again";
}

// Finding a component by type: its own class, a base class, an interface beside Component, in the order added.
TEST(Scene, ComponentsAreFoundByClassBaseAndInterface)
{
    TestSupport::EngineHarness engine;
    GameObject& object = makeObject("object");
    Base& base = object.AddComponent<Base>();
    Derived& derived = object.AddComponent<Derived>();
    // Both components match Component, so the first one added is returned.
    EXPECT_EQ(object.GetComponent<Engine::Component>(), &base);
    EXPECT_EQ(object.GetComponent<Base>(), &base);
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    // The cast converts to the Tappable part of the object, which is the address the lookup has to
    // return.
    EXPECT_EQ(object.GetComponent<Tappable>(), static_cast<Tappable*>(&derived));
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&base, &derived}));
    EXPECT_EQ(object.GetComponent<WakeCounter>(), nullptr);
    // Repeats a lookup with classes already seen on the first object, and must find this object's
    // own component, not the earlier one.
    EXPECT_EQ(makeObject("other").AddComponent<Derived>().Owner().GetComponent<Base>()->Owner().Name(), "other")
        << "a second object of the same classes";
}

TEST(Resources, PackagedFilesAreReadWhenAskedForAndNotKept)
{
    const TestSupport::TempDir package;
    std::filesystem::create_directories(package / "Data");
    // The length 3 is given because the literal holds a zero byte in the middle, where a plain C
    // string would end.
    std::ofstream(package / "Data/Scripts", std::ios::binary) << std::string("\x01\x00\x02", 3);
    // Must come after the file is written, so that its size and digest are in the manifest.
    Engine::PackageManifest::WriteFor(package.Path());
    const std::filesystem::path previous = Platform::AppPaths::PackageDir();
    Platform::AppPaths::SetPackageDir(package.Path());
    {
        // The inner scope ends the engine before the package directory is put back.
        TestSupport::EngineHarness engine;
        EXPECT_EQ(Engine::Resources::LoadBytes("Data/Scripts"), (std::vector<std::uint8_t>{1, 0, 2}));
        std::filesystem::remove(package / "Data/Scripts");
        // Still listed in the manifest but gone from the disk: the result is empty, not
        // PackageDamaged. Had the engine kept the bytes from the first read, they would be
        // returned here.
        EXPECT_EQ(Engine::Resources::LoadBytes("Data/Scripts"), std::nullopt) << "the bytes are nobody's to keep";
        // A file that was never packaged gives the same empty result as one that was removed.
        EXPECT_EQ(Engine::Resources::LoadBytes("Data/Text"), std::nullopt);
    }
    Platform::AppPaths::SetPackageDir(previous);
}
