/*
 * Runs a director through engine frames with fakes around it, to pin down which director is the
 * instance, when it signs in, when it asks for network time and what a reset leaves behind.
 * Fixture installs a fake device and loads a MainScene that makes a director and a save manager.
 * The fakes count in static members, so counts add up over successive directors and are zeroed for
 * each Fixture. Effects on the task thread are awaited with drainTaskThread.
 */
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/model/DirectorBase.h"
#include "framework/model/IDataManagerBase.h"
#include "framework/model/TaskManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "engine/Find.h"
#include "engine/Scene.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackUdpSocket.h"
#include "tests/support/FakeDevice.h"

using QMModel::TaskManager;

namespace {

// Keeps the first instance across scene loads; a later one destroys itself when it wakes, as the game's does.
class FakeDataManager final : public QMModel::IDataManagerBase {
public:
    inline static int resets = 0;

    bool isInitialized() override { return m_initialized; }
    void ResetGame() override { ++resets; }
    std::int32_t Version() override { return 1; }
    void InitDataAsFirstPlay() override { }
    void DestroyDataManager() override { Owner().Destroy(); }

protected:
    void Awake() override
    {
        // A duplicate leaves here before it claims s_live or sets m_initialized, so the first
        // manager stays the registered one. The static outlives a test, but as a weak reference it
        // does not keep an old manager alive.
        if (s_live.Get() != nullptr) {
            Owner().Destroy();
            return;
        }
        Owner().DontDestroyOnLoad();
        s_live = Engine::WeakRef<FakeDataManager>(this);
        m_initialized = true;
    }

private:
    inline static Engine::WeakRef<FakeDataManager> s_live;
    bool m_initialized = false;
};

// Signs in once at its start and adds every frame to the play time, as the game's director does.
class TestDirector final : public QMModel::DirectorBase<TestDirector> {
public:
    inline static int signIns = 0;
    inline static double playTime = 0;

    std::string locale() override { return "KR"; }

protected:
    void Start() override { ++signIns; }
    void LateUpdate() override { playTime += Engine::Time::DeltaTime(); }
};

// A time server that never answers: it only shows whether a query reached it.
class SilentTimeServer {
public:
    SilentTimeServer()
    {
        auto& settings = Platform::Settings::Instance();
        settings.Set("time.servers", std::vector<std::string>{"127.0.0.1"});
        settings.Set("time.port", m_socket.Port());
        settings.Set("time.receiveTimeoutMs", 20);
    }
    ~SilentTimeServer() { Platform::Settings::Instance() = m_saved; }

    bool Queried() const { return m_socket.HasDatagram(); }

private:
    // Copied before the constructor body overwrites the three time settings, so it holds the
    // values that the destructor puts back.
    const Platform::Settings m_saved = Platform::Settings::Instance();
    const TestSupport::LoopbackUdpSocket m_socket;
};

// Blocks until the task thread has run every job scheduled before this call.
void drainTaskThread()
{
    // Shared with the job: if the wait below times out and this function returns, a late job still
    // has a live promise to set.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    TaskManager::Instance().Schedule([done] { done->set_value(); });
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

struct Fixture {
    TestSupport::EngineHarness engine;

    explicit Fixture(bool network = false)
    {
        // Statics keep their values from one test to the next, so they are cleared before the
        // scene load makes objects that count.
        TestDirector::signIns = 0;
        TestDirector::playTime = 0;
        FakeDataManager::resets = 0;
        auto device = std::make_unique<TestSupport::FakeDevice>();
        device->reachesInternet = network;
        Platform::Device::SetInstance(std::move(device));
        Engine::SceneManager::RegisterScene("Logo", [](Engine::Scene&) {});
        Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene& scene) {
            // The scene hands the director its own save manager; after a reset that one is a duplicate that
            // destroys itself when it wakes, after the director.
            auto& director = scene.CreateObject("Director").AddComponent<TestDirector>();
            director.SetDataManagerObject(&scene.CreateObject("DataManager").AddComponent<FakeDataManager>());
        });
        // The scenes are registered and the device is in place before this load brings the
        // director to life. Two frames later its Start has run and signIns is 1.
        Engine::SceneManager::LoadScene("MainScene");
        engine.RunFrames(2);
    }

    static std::vector<TestDirector*> directors() { return Engine::FindObjectsOfType<TestDirector>(); }
};

} // namespace

TEST(DirectorBase, FirstDirectorIsTheInstanceAndSurvivesSceneLoads)
{
    Fixture f;
    ASSERT_EQ(Fixture::directors().size(), 1u);
    TestDirector& director = TestDirector::Instance();
    EXPECT_EQ(&director, Fixture::directors().front());
    EXPECT_TRUE(director.IsInitialized());
    EXPECT_TRUE(Engine::Application::ScreenNeverSleeps());
    EXPECT_EQ(director.DataManagerObject(), Engine::FindObjectOfType<FakeDataManager>());
    EXPECT_EQ(TestDirector::signIns, 1);

    Engine::SceneManager::LoadScene("Logo");
    f.engine.RunFrames(2);
    EXPECT_EQ(&TestDirector::Instance(), &director);
}

TEST(DirectorBase, SecondDirectorDestroysItselfAndLeavesTheTaskThreadRunning)
{
    TestSupport::LogCapture log;
    Fixture f;
    // Held from before the second director appears. Asking for Instance() afterwards could hand
    // back a newly made task manager and hide that the first one was stopped.
    TaskManager& tasks = TaskManager::Instance();
    Engine::GameObject& second = Engine::SceneManager::GetActiveScene().CreateObject("Director");
    second.AddComponent<TestDirector>();
    f.engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("[Critical] Can not instantiate multiple Director"));
    EXPECT_EQ(Fixture::directors().size(), 1u);
    EXPECT_EQ(TestDirector::signIns, 1);
    EXPECT_TRUE(tasks.IsActivated());
}

TEST(DirectorBase, InstanceBeforeAnyDirectorIsAnError)
{
    TestSupport::LogCapture log;
    TestSupport::EngineHarness engine;
    EXPECT_THROW(TestDirector::Instance(), std::logic_error);
    EXPECT_TRUE(log.Contains("Director is needed before it is made"));
}

TEST(DirectorBase, NetworkTimeIsQueriedOnTheTaskThreadOnlyWithANetwork)
{
    for (const bool network : {false, true}) {
        // Made before Fixture and destroyed after it, so the time settings point at this socket
        // for the director's whole life. A fresh socket for each pass keeps a datagram of one from
        // counting in the other.
        SilentTimeServer server;
        {
            Fixture f(network);
            // Without this wait, the pass with no network could succeed merely because the query
            // had not been sent yet.
            drainTaskThread();
            EXPECT_EQ(server.Queried(), network);
            // The server sends no reply even when asked, so the time stays unloaded; the 20 ms
            // receive timeout keeps the wait short.
            EXPECT_FALSE(QMModel::NTPClient::IsLoaded());
        }
        // The director's end stopped the task thread; the next use makes a new one.
        EXPECT_TRUE(TaskManager::Instance().IsActivated());
    }
}

TEST(DirectorBase, ResetLeavesOneDirectorThatSignsInAndCountsPlayTimeOnce)
{
    Fixture f;
    TaskManager& tasks = TaskManager::Instance();
    // Kept to compare by address after the reset, when the reloaded scene makes a second manager
    // that gives way to this one.
    FakeDataManager* manager = Engine::FindObjectOfType<FakeDataManager>();
    Platform::Preferences::Instance().SetInt("StoryShown", 1);

    TestDirector::Instance().ResetGame();
    f.engine.RunFrames(3);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Logo");
    EXPECT_FALSE(Platform::Preferences::Instance().HasKey("StoryShown"));
    EXPECT_EQ(FakeDataManager::resets, 1);
    EXPECT_TRUE(Fixture::directors().empty()) << "the old director ends with its reset";
    EXPECT_THROW(TestDirector::Instance(), std::logic_error);
    EXPECT_TRUE(tasks.IsActivated()) << "and leaves the task thread running";

    // The start-up scenes lead back to the main scene.
    Engine::SceneManager::LoadScene("MainScene");
    f.engine.RunFrames(2);
    ASSERT_EQ(Fixture::directors().size(), 1u);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // One sign-in by the old director plus one by the new.
    EXPECT_EQ(TestDirector::signIns, 2);
    EXPECT_EQ(TestDirector::Instance().DataManagerObject(), manager) << "the surviving save manager";
    EXPECT_EQ(Engine::FindObjectsOfType<FakeDataManager>().size(), 1u);

    // Measured as a difference, since playTime already holds earlier frames. A second director
    // still counting would add 20 frame times over these 10 frames. The comparison has no
    // tolerance.
    const double before = TestDirector::playTime;
    f.engine.RunFrames(10);
    EXPECT_EQ(TestDirector::playTime - before, 10 * TestSupport::EngineHarness::FrameTime);
    EXPECT_EQ(TestDirector::signIns, 2);
}
