/*
 * Checks how shared objects come into being, stay the same object and come to an end. The
 * component singletons run inside an engine harness, because their lifetime depends on scenes,
 * frames and quitting. Records and models need no engine: their tests use small subclasses that
 * count calls, showing what asking for the instance triggers by itself.
 */
#include <gtest/gtest.h>

#include "framework/model/HeroGenerator.h"
#include "framework/model/ModelBase.h"
#include "framework/model/MonoSingleton.h"
#include "framework/model/StatusHolder.h"
#include "engine/Application.h"
#include "engine/Find.h"
#include "tests/support/EngineHarness.h"

using namespace QMModel;

namespace {

// Asks for its own instance while still being initialized. This works only if the object can
// already be reached before Initialize has finished; otherwise the call would start a second
// creation.
class SelfReferringRecord final : public StatusHolder<SelfReferringRecord> {
public:
    int initializeRuns = 0;
    SelfReferringRecord* seenDuringInitialize = nullptr;

    void Initialize() override
    {
        ++initializeRuns;
        seenDuringInitialize = &Instance();
    }
    bool Load(MemoryStream&, std::int32_t) override { return true; }
    void Save(MemoryStream&) override { }
    void Reset() override { }
};

// Counts loads to show that obtaining the instance does not load its data.
class CountingModel final : public ModelBase<CountingModel> {
public:
    int loads = 0;
    void loadDataFile() override { ++loads; }
    void InitAsFirstPlay() override { }
};

// Each test has a type of its own: the end of a singleton lasts for the whole process.
template <int N> class Probe final : public MonoSingleton<Probe<N>> {
public:
    // Tells a component the singleton made, which counts 1, from one it found in the scene, which
    // stays at 0.
    int initializeRuns = 0;

protected:
    void Initialize() override { ++initializeRuns; }
};
using PlacedProbe = Probe<1>;
using MadeProbe = Probe<2>;
using DestroyedProbe = Probe<3>;
using QuitProbe = Probe<4>;
using SurvivingProbe = Probe<5>;

// Not a template, so the object name expected for it is simply the class name.
class NamedProbe final : public MonoSingleton<NamedProbe> { };

} // namespace

TEST(MonoSingleton, APlacedComponentIsFoundWithoutInitialize)
{
    TestSupport::EngineHarness engine;
    auto& placed = Engine::SceneManager::GetActiveScene().CreateObject("Placed").AddComponent<PlacedProbe>();
    // Placing the component is not enough: HasInstance turns true once Instance() has searched for
    // it, and asking HasInstance does not start that search.
    EXPECT_FALSE(PlacedProbe::HasInstance());

    EXPECT_EQ(PlacedProbe::Instance(), &placed);
    EXPECT_EQ(PlacedProbe::Instance(), &placed);
    EXPECT_EQ(placed.initializeRuns, 0);
    EXPECT_TRUE(PlacedProbe::HasInstance());
}

TEST(MonoSingleton, AMadeComponentIsNamedAfterItsTypeAndInitializedOnce)
{
    TestSupport::EngineHarness engine;
    MadeProbe* made = MadeProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(MadeProbe::Instance(), made);
    EXPECT_EQ(made->initializeRuns, 1);

    NamedProbe* named = NamedProbe::Instance();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(Engine::FindObjectByName("NamedProbe"), &named->Owner());
}

TEST(MonoSingleton, AMadeComponentOutlivesSceneLoads)
{
    TestSupport::EngineHarness engine;
    // The scene is built empty, so a component found after the load can't have come from it.
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
    SurvivingProbe* made = SurvivingProbe::Instance();
    ASSERT_NE(made, nullptr);
    Engine::SceneManager::LoadScene("Next");
    // Lets the load run its course; a component tied to the old scene would be gone by now.
    engine.RunFrames(2);
    EXPECT_EQ(SurvivingProbe::Instance(), made);
    EXPECT_EQ(made->initializeRuns, 1);
}

TEST(MonoSingleton, NoInstanceOnceDestroyedEvenWhenAnotherComponentComes)
{
    TestSupport::EngineHarness engine;
    DestroyedProbe* first = DestroyedProbe::Instance();
    ASSERT_NE(first, nullptr);
    first->Owner().Destroy();
    // Already true before a frame has run, so callers can tell within the frame of the
    // destruction.
    EXPECT_TRUE(DestroyedProbe::IsDestroyed());
    engine.RunFrames(1);

    // The new component is there to be found, but the type has been marked as ended and Instance()
    // returns null rather than adopt it.
    Engine::SceneManager::GetActiveScene().CreateObject("Later").AddComponent<DestroyedProbe>();
    EXPECT_EQ(DestroyedProbe::Instance(), nullptr);
}

TEST(MonoSingleton, NoInstanceOnceTheApplicationBeganToQuit)
{
    TestSupport::EngineHarness engine;
    // The instance exists before quitting, so the null below comes from the quit and not from a
    // failed creation.
    ASSERT_NE(QuitProbe::Instance(), nullptr);
    Engine::Application::Quit();
    engine.RunFrames(1);

    EXPECT_EQ(QuitProbe::Instance(), nullptr);
}

TEST(StatusHolder, InstanceInitializesOnceAndInitializeSeesTheSameObject)
{
    SelfReferringRecord& record = SelfReferringRecord::Instance();
    EXPECT_EQ(&SelfReferringRecord::Instance(), &record);
    // One run in total, although Initialize itself called Instance() and the test has called it
    // twice.
    EXPECT_EQ(record.initializeRuns, 1);
    EXPECT_EQ(record.seenDuringInitialize, &record);
}

TEST(ModelBase, InstanceIsMadeOnceAndRunsNothing)
{
    CountingModel& model = CountingModel::Instance();
    EXPECT_EQ(model.loads, 0);
    model.loadDataFile();
    // The count set through the first reference shows up through a new call, so both reach one
    // object.
    EXPECT_EQ(CountingModel::Instance().loads, 1);
    EXPECT_EQ(&CountingModel::Instance(), &model);
}

// Heroes are made elsewhere: a call that reaches this extension point fails instead of giving no object.
TEST(HeroGenerator, CreateIfNeedFailsInsteadOfGivingNoHero)
{
    Model::HeroGenerator generator;
    EXPECT_THROW(generator.createIfNeed(), std::logic_error);
}
