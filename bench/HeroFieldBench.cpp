// One frame of a late-game town: every store built, about eighty heroes fighting in the field. The frame is split
// into its logic (everything but drawing), recording (the drawers putting their shapes and images on a canvas that
// only remembers them) and raster (those filled into pixels by the headless canvas). Each part prints its time
// against its goal, where 1 or less meets it: logic 33 us, raster 4 ms; recording against the 16.7 ms frame.
#include <chrono>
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

void HeroFieldFrame(benchmark::State& state)
{
    auto owned = std::make_unique<Platform::ManualClock>(63800000000000, 0);
    Platform::ManualClock& clock = *owned;
    Platform::Clock::SetInstance(std::move(owned));
    {
        auto ownedDisplay = std::make_unique<SplitDisplay>();
        const SplitDisplay& display = *ownedDisplay;
        Engine::EngineLoop loop(clock, std::move(ownedDisplay));
        UI::UISystem::Install(loop);
        Engine::SceneManager::RegisterScene("HeroFieldBench", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("HeroFieldBench");
        const auto frame = [&](double seconds) {
            clock.AdvanceSeconds(seconds);
            loop.RunFrame();
        };
        frame(FrameBudget);
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        const DungeonTest::NewHeroFieldGame game;
        openEveryStore();
        StandingMonster monster;
        Model::BattleModel::Instance().InitAsFirstPlay();
        Model::BattleModel::Instance().SetMonster(&monster);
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
        state.counters["heroes_fighting"] = static_cast<double>(Model::BattleModel::Instance().FightingHeroCount());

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
        Model::BattleModel::Instance().SetMonster(nullptr);
        Model::BattleModel::Instance().InitAsFirstPlay();
        Model::HeroModel::Instance().SetController(nullptr);
    }
    Platform::Clock::SetInstance(nullptr);
}

} // namespace

BENCHMARK(HeroFieldFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
