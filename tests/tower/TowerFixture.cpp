/*
 * Sets up a tower fight without the tower's screen and plays the part of the arena around the
 * model. SetUp builds the field, loads the tables and adds an arena object with a driver. Prepare
 * builds both teams and places them, Start lets the captain go and turns the driver on, and the
 * driver takes one battle step per frame until the model reports the end. Finish undoes a fight,
 * and TearDown calls it for a test that stopped in the middle of one.
 */
#include "tests/tower/TowerFixture.h"

#include <stdexcept>

#include "data/BattleTowerStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerBase.h"

namespace TowerTest {

using Model::BattleTowerModel;

void ArenaDriver::LateUpdate()
{
    if (fighting) {
        ++steps;
        // The step's answer is stored, so the driver turns itself off when the battle ends.
        fighting = BattleTowerModel::Instance().UpdateBattle();
    }
}

void TowerFixture::SetUp()
{
    // Set before the base SetUp, so the choice is in place when the field is built.
    WithCaptain = true;
    HeroFieldFixture::SetUp();
    Model::BattleTowerStatus::Instance().Initialize();
    Tower().loadDataFile();
    Tower().AutoRepeat = false;
    Tower().CurrentTimeScale = 1;
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    arena = &scene.CreateObject("BattleGround");
    driver = &arena->AddComponent<ArenaDriver>();
}

void TowerFixture::TearDown()
{
    // FinishBattle leaves no captain, so one that is still there means the test ended, perhaps by
    // a failed assertion, with its fight standing.
    if (Tower().Captain() != nullptr || !Tower().Allies().empty()) {
        Finish();
    }
    if (arena != nullptr) {
        arena->Destroy();
        Run(1);
    }
    HeroFieldFixture::TearDown();
}

BattleTowerModel& TowerFixture::Tower()
{
    return BattleTowerModel::Instance();
}

const Model::BattleTowerData& TowerFixture::Floor(const Cells& cells)
{
    // Each floor has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    m_floors.push_back(std::make_unique<Model::BattleTowerData>(cells));
    return *m_floors.back();
}

const Model::BattleTowerData& TowerFixture::PlainFloor(std::int32_t enemies, std::int32_t level, std::int32_t floor)
{
    return Floor({floor, level, level, 1, enemies, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2000, 0, 20000, 1, 3});
}

void TowerFixture::Prepare(const Model::BattleTowerData& data, const Model::BattleTowerInfo* info)
{
    shellTower.fighting = true;
    Tower().PrepareBattle(data, info);
    Place();
}

void TowerFixture::PutAt(View::HeroObjectBase& fighter, float x, float y)
{
    Engine::Transform& at = fighter.GetTransform();
    at.SetParent(&arena->GetTransform());
    at.SetLocalScale({0.9f, 0.9f, 1});
    at.SetLocalPosition({x, y, y});
}

void TowerFixture::Place()
{
    constexpr float Lane = 100;
    constexpr float Column = 80;
    int next = 0;
    for (View::HeroObjectBase* member : Tower().Allies()) {
        // The captain stands in the middle lane, at y 200, and takes no turn in the lane count.
        if (member == Tower().Captain()) {
            PutAt(*member, -60, 2 * Lane);
            continue;
        }
        View::HeroStateBattleTowerBase& state = StateOf(*member);
        // An SS hero stands behind the lanes, is not added to the ground and has to be switched on
        // here.
        if (state.IsSSClass()) {
            PutAt(*member, -150, 0);
            member->Owner().SetActive(true);
            continue;
        }
        const int lane = next++ % BattleTowerModel::PositionLines;
        // Lanes are dealt in turn. An attack distance of 1 stands at x -60 and one of 3 at -60 -
        // 80 * 2 = -220; enemies mirror this on the right.
        PutAt(*member, -60 - Column * static_cast<float>(state.AttackDistance() - 1), Lane * static_cast<float>(lane));
        Tower().AddHeroToGround(*member, lane);
    }
    next = 0;
    for (View::HeroObjectBase* enemy : Tower().Enemies()) {
        const int lane = next++ % BattleTowerModel::PositionLines;
        PutAt(*enemy, 60 + Column * static_cast<float>(StateOf(*enemy).AttackDistance() - 1),
            Lane * static_cast<float>(lane));
        Tower().AddHeroToGround(*enemy, lane);
    }
}

void TowerFixture::Start()
{
    Tower().SetCaptainWaiting(false);
    driver->fighting = true;
}

bool TowerFixture::Fight(double limit, double seconds)
{
    return RunUntil([this] { return !driver->fighting; }, limit, seconds);
}

void TowerFixture::Finish()
{
    // The driver stops first, so no battle step runs on a fight that is being torn down. The frame
    // at the end lets the destroyed objects go.
    driver->fighting = false;
    Tower().FinishBattle();
    shellTower.fighting = false;
    Run(1);
}

View::HeroStateBattleTowerBase& TowerFixture::StateOf(View::HeroObjectBase& fighter)
{
    auto* state = fighter.GetState<View::HeroStateBattleTowerBase>();
    if (state == nullptr) {
        throw std::logic_error("A fighter without a tower hero state");
    }
    return *state;
}

View::HeroObject& TowerFixture::Hero(View::HeroObjectBase& fighter)
{
    // A cast to a reference throws std::bad_cast for a fighter of another kind, such as the
    // captain. Heroes uses the pointer form and skips those.
    return dynamic_cast<View::HeroObject&>(fighter);
}

std::vector<View::HeroObject*> TowerFixture::Heroes(bool isEnemy)
{
    std::vector<View::HeroObject*> heroes;
    for (View::HeroObjectBase* fighter : isEnemy ? Tower().Enemies() : Tower().Allies()) {
        if (auto* hero = dynamic_cast<View::HeroObject*>(fighter)) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

} // namespace TowerTest
