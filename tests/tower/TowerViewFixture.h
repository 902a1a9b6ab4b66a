#pragma once

#include "tests/tower/TowerFixture.h"

namespace View {
class BattleGround;
class BattleTowerBattleResult;
} // namespace View

namespace TowerTest {

// The tower fixture with the texts and the tower's templates, and the arena made from its layout with its result
// panel, as the town scene makes them (shown: the tests play what the screen would start).
class TowerViewFixture : public TowerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    View::BattleGround* ground = nullptr;
    View::BattleTowerBattleResult* result = nullptr;

private:
    Engine::GameObject* m_ground = nullptr;
};

} // namespace TowerTest
