// One frame of a late-game town: every store built, about eighty heroes fighting in the field. The frame is split
// into its logic (everything but drawing), recording (the drawers putting their shapes and images on a canvas that
// only remembers them) and raster (those filled into pixels by the headless canvas). Each part prints its time
// against its goal, where 1 or less meets it: logic 33 us, raster 4 ms; recording against the 16.7 ms frame.
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "data/LandStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/IMonsterObject.h"
#include "dungeon/ShotAim.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/HeroViews.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/UISystem.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroModel.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/graphics/CanvasRecording.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/time/ManualClock.h"
#include "tests/dungeon/NewHeroFieldGame.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"

namespace {

constexpr double FrameBudget = 1.0 / 60;
constexpr double LogicGoal = 33e-6;
constexpr double RasterGoal = 4e-3;
constexpr int FieldHeroes = 80;

using Steady = std::chrono::steady_clock;

double secondsSince(Steady::time_point start)
{
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// Draws like the headless display, timing the recording and the raster of each frame apart.
class SplitDisplay final : public Engine::Display {
public:
    Engine::DisplayEvents PumpEvents() override { return {}; }
    void DrawFrame(const std::vector<Drawer>& drawers) override
    {
        const auto start = Steady::now();
        m_recording.Clear();
        runDrawers(m_recording, drawers);
        const auto recorded = Steady::now();
        m_raster.DrawFrame({[this](Platform::Canvas& canvas) { m_recording.Replay(canvas); }});
        recording = std::chrono::duration<double>(recorded - start).count();
        raster = secondsSince(recorded);
    }
    // The last frame is drawn already.
    void SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>&) override
    {
        m_raster.SaveScreenshot(file, {});
    }
    Engine::TextInput& GetTextInput() override { return m_raster.GetTextInput(); }
    Engine::Clipboard& GetClipboard() override { return m_raster.GetClipboard(); }

    // Of the last frame.
    double recording = 0;
    double raster = 0;

private:
    Platform::CanvasRecording m_recording;
    Engine::HeadlessDisplay m_raster{Engine::HeadlessDisplay::Drawing::EveryFrame};
};

// A monster that takes every hit and never falls, so the field stays full.
class StandingMonster final : public Model::IMonsterObject {
public:
    bool Evade() override { return false; }
    bool Critical() override { return false; }
    bool UnderAttack(std::int64_t) override { return true; }
    void TranslateCurrentHP(float) override { }
    void TranslateDamage(float) override { }
    bool IsAlive() const override { return true; }
    void setStat(std::int64_t, std::int64_t, std::int32_t, std::int32_t) override { }
    void setExterior(std::int32_t, const std::string&, const std::string&, const std::string&) override { }
    void SetResistance(Model::MonsterResistance) override { }
    void beginAppear(float) override { }
    std::int32_t Characteristics() const override { return 0; }
    Model::MonsterResistance Resistance() const override { return Model::MonsterResistance::None; }
    std::shared_ptr<QMModel::SecValueInt32> MonsterType() const override { return m_type; }
    void ShowResistanceEffect() override { }
    void Retire() override { }
    void Stun(float, bool) override { }
    void KeyEarnEffect() override { }
    void TicketEarnEffect() override { }

private:
    std::shared_ptr<QMModel::SecValueInt32> m_type = std::make_shared<QMModel::SecValueInt32>(0);
};

// Every store class on its land, as in the late game.
void openEveryStore()
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int type = 0; type < Model::HeroModel::ValorkeepCount; ++type) {
        if (lands.FindStoreIndex(type) < 0) {
            lands.SetLandForce(lands.OpenLand(), type);
        }
    }
}

// The late-game town built on the loop's display, with eighty heroes walked into the field, for as long as it
// lives; `frame` runs one frame after advancing the clock.
class LateGame {
public:
    LateGame(Engine::EngineLoop& loop, const std::function<void(double)>& frame)
    {
        UI::UISystem::Install(loop);
        Engine::SceneManager::RegisterScene("HeroFieldBench", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("HeroFieldBench");
        frame(FrameBudget);
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        m_game = std::make_unique<DungeonTest::NewHeroFieldGame>();
        openEveryStore();
        Model::BattleModel::Instance().InitAsFirstPlay();
        Model::BattleModel::Instance().SetMonster(&m_monster);
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        View::TownScene::Build(scene);
        View::BattleFieldScene::Build(scene);
        View::HeroViews::Build(scene);
        frame(FrameBudget);

        // The heroes walk in ten times as fast; the town is then scrolled to its end, where they fight.
        View::HeroViewController& controller = *View::HeroViewController::Instance();
        Engine::Time::SetTimeScale(10);
        for (int i = 0; i < FieldHeroes; ++i) {
            controller.createNoviceForClass(static_cast<Model::StoreType>(i % Model::HeroModel::ValorkeepCount), i % 2);
        }
        for (int i = 0; i < 3000 && Model::BattleModel::Instance().FightingHeroCount() < FieldHeroes; ++i) {
            frame(0.1);
        }
        Engine::Time::SetTimeScale(1);
        if (View::TownStrip* strip = View::TownStrip::Instance()) {
            const float end = Model::PositionIn(controller.BattleField->GetTransform(), controller.TownLayer()).x;
            strip->ScrollView->DisableSpring();
            strip->ScrollView->MoveRelative({-end - strip->ScrollView->GetTransform().LocalPosition().x, 0, 0});
            strip->ScrollView->DisableSpring();
        }
        frame(FrameBudget);
    }
    ~LateGame()
    {
        Model::BattleModel::Instance().SetMonster(nullptr);
        Model::BattleModel::Instance().InitAsFirstPlay();
        Model::HeroModel::Instance().SetController(nullptr);
    }
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    static double FightingHeroes() { return static_cast<double>(Model::BattleModel::Instance().FightingHeroCount()); }

private:
    StandingMonster m_monster;
    std::unique_ptr<DungeonTest::NewHeroFieldGame> m_game;
};

void HeroFieldFrame(benchmark::State& state)
{
    auto owned = std::make_unique<Platform::ManualClock>(63800000000000, 0);
    Platform::ManualClock& clock = *owned;
    Platform::Clock::SetInstance(std::move(owned));
    {
        auto ownedDisplay = std::make_unique<SplitDisplay>();
        const SplitDisplay& display = *ownedDisplay;
        Engine::EngineLoop loop(clock, std::move(ownedDisplay));
        const auto frame = [&](double seconds) {
            clock.AdvanceSeconds(seconds);
            loop.RunFrame();
        };
        const LateGame game(loop, frame);
        state.counters["heroes_fighting"] = LateGame::FightingHeroes();

        double total = 0;
        double recording = 0;
        double raster = 0;
        for (auto _ : state) {
            const auto start = Steady::now();
            frame(FrameBudget);
            const double spent = secondsSince(start);
            total += spent;
            recording += display.recording;
            raster += display.raster;
            state.SetIterationTime(spent);
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["logic_us"] = (total - recording - raster) / frames * 1e6;
        state.counters["logic_vs_goal"] = (total - recording - raster) / frames / LogicGoal;
        state.counters["recording_ms"] = recording / frames * 1e3;
        state.counters["recording_budget_share"] = recording / frames / FrameBudget;
        state.counters["raster_ms"] = raster / frames * 1e3;
        state.counters["raster_vs_goal"] = raster / frames / RasterGoal;
        state.counters["budget_share"] = total / frames / FrameBudget;
    }
    Platform::Clock::SetInstance(nullptr);
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The same late-game frame in a window (on $DISPLAY; Xvfb can stand in), drawn on the renderer (argument 0) or on
// the processor (1): frames per second, unpaced where the screen has no vertical sync, and the processor time a
// frame takes on all threads (a software renderer's among them), also as the share of one core at 60 frames a
// second.
void HeroFieldInAWindow(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no window without DISPLAY (Xvfb can stand in)");
        return;
    }
    auto owned = std::make_unique<Platform::ManualClock>(63800000000000, 0);
    Platform::ManualClock& clock = *owned;
    Platform::Clock::SetInstance(std::move(owned));
    {
        Engine::EngineLoop loop(clock,
            std::make_unique<Engine::SdlDisplay>("HeroFieldBench",
                state.range(0) == 0 ? Engine::SdlDisplay::FrameDrawer::Card
                                    : Engine::SdlDisplay::FrameDrawer::Processor));
        const auto frame = [&](double seconds) {
            clock.AdvanceSeconds(seconds);
            loop.RunFrame();
        };
        const LateGame game(loop, frame);
        state.counters["heroes_fighting"] = LateGame::FightingHeroes();
        const double processorBefore = processorSeconds();
        double wall = 0;
        for (auto _ : state) {
            const auto start = Steady::now();
            frame(FrameBudget);
            const double spent = secondsSince(start);
            wall += spent;
            state.SetIterationTime(spent);
        }
        const double frames = static_cast<double>(state.iterations());
        const double processor = (processorSeconds() - processorBefore) / frames;
        state.counters["frames_per_second"] = frames / wall;
        state.counters["cpu_ms_per_frame"] = processor * 1e3;
        state.counters["cores_at_60fps"] = processor / FrameBudget;
    }
    Platform::Clock::SetInstance(nullptr);
}

} // namespace

BENCHMARK(HeroFieldFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HeroFieldInAWindow)->Arg(0)->Arg(1)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
