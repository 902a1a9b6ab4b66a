#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/BattleTowerData.h"
#include "engine/Component.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "tests/support/FakeShellLinks.h"
#include "tower/link/TowerLinks.h"

namespace Engine {
class GameObject;
}
namespace Model {
class BattleTowerModel;
struct BattleTowerInfo;
} // namespace Model
namespace View {
class HeroObject;
class HeroObjectBase;
class HeroStateBattleTowerBase;
} // namespace View

namespace TowerTest {

// The tower screen as open, for the hero objects that ask whether they stand in the tower.
class FakeFrameworkTower final : public QMModel::IFrameworkTowerLink {
public:
    bool IsTowerShowing() const override { return showing; }
    bool showing = true;

private:
    QMModel::LinkUse<QMModel::IFrameworkTowerLink, QMModel::NullFrameworkTowerLink> m_use{
        QMModel::FrameworkTowerLink, *this};
};

// Steps the model's battle late in every frame while on, as the arena does after its countdown.
class ArenaDriver final : public Engine::Component {
public:
    bool fighting = false;
    int steps = 0;

protected:
    void LateUpdate() override;
};

// A new game's hero field with its captain, the tower's tables and the tower's dungeon link, and an arena object
// where a test places both teams in lanes as the arena does: allies left of the middle, enemies right of it, each
// a column further back per step of attack distance.
class TowerFixture : public DungeonTest::HeroFieldFixture {
protected:
    // The cells of a floor in table order: floor, ATT, HP, craft levels, C/B/A counts, C/B/A enhanced, C/B/A epic,
    // C/B/A unique, boss grade, base reward, reward type, reward, runes min and max.
    using Cells = std::array<std::int32_t, Model::BattleTowerData::Cells>;

    void SetUp() override;
    void TearDown() override;

    static Model::BattleTowerModel& Tower();
    // A floor kept for the test's lifetime.
    const Model::BattleTowerData& Floor(const Cells& cells);
    // A floor of `enemies` grade-C enemies at the levels, boss C, nothing else.
    const Model::BattleTowerData& PlainFloor(std::int32_t enemies, std::int32_t level, std::int32_t floor = 0);
    // Prepares the floor and places every fighter as the arena would.
    void Prepare(const Model::BattleTowerData& data, const Model::BattleTowerInfo* info = nullptr);
    void Place();
    // The countdown is over: the captain goes and the battle steps run.
    void Start();
    // Frames until the battle step reports the end; false after `limit` simulated seconds.
    bool Fight(double limit, double seconds = 0.05);
    // Tears the fight down and lets the destroyed objects go.
    void Finish();

    static View::HeroStateBattleTowerBase& StateOf(View::HeroObjectBase& fighter);
    static View::HeroObject& Hero(View::HeroObjectBase& fighter);
    // The model's fighters of a side that are heroes (the captain left out).
    static std::vector<View::HeroObject*> Heroes(bool isEnemy);
    void PutAt(View::HeroObjectBase& fighter, float x, float y);

    Engine::GameObject* arena = nullptr;
    ArenaDriver* driver = nullptr;
    TestSupport::FakeShellTower shellTower;
    FakeFrameworkTower frameworkTower;

private:
    Tower::DungeonTowerLink m_dungeonLink;
    QMModel::LinkUse<Model::IDungeonTowerLink, Model::NullDungeonTowerLink> m_dungeonUse{
        Model::DungeonTowerLink, m_dungeonLink};
    std::vector<std::unique_ptr<Model::BattleTowerData>> m_floors;
};

} // namespace TowerTest
