#pragma once

#include <cstdint>

#include "data/link/ITowerModelsLink.h"
#include "data/link/ITowerRecordsLink.h"
#include "dungeon/link/IDungeonTowerLink.h"

namespace Tower {

// The tower record's key drop: the model's key capacity and key delay.
class TowerRecordsLink final : public Model::ITowerRecordsLink {
public:
    std::int32_t MaxKeyQuantity() override;
    float KeyGetDelayTime() override;
};

// The save manager's tower model.
class TowerModelsLink final : public Model::ITowerModelsLink {
public:
    QMModel::IGameModel& BattleTower() override;
};

// The dungeon's hero objects and skills in a tower fight: targets, stuns, holy power, hits, clones and heals go to
// the tower's model; whether the tower screen shows is the framework's tower link's answer.
class DungeonTowerLink final : public Model::IDungeonTowerLink {
public:
    bool IsTowerShowing() const override;
    float BattleTowerTouchGoldBonus() const override;
    bool TowerStunTarget(Model::IBattleHero& hero, float seconds, bool fromSSClassHero) override;
    void TowerStunAllEnemies(float seconds, bool fromSSClassHero) override;
    void TowerSetHolyPower(Model::IFightingState& state) override;
    View::HeroObjectBase* TowerTargetOf(Model::IBattleHero& hero) override;
    void TowerAttackTarget(View::HeroObjectBase& target, std::int64_t damage) override;
    void TowerAddCloneHero(Model::IBattleHero& clone) override;
    void TowerHPIncreased(std::int64_t maxHP, Model::IBattleHero& clone) override;
    void TowerHealSide(Model::IBattleHero& hero, std::int64_t heal) override;
};

} // namespace Tower
