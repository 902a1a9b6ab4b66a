/*
 * Passes requests from the dungeon, the records and the save code on to the one BattleTowerModel
 * instance; whether the tower shows is asked of the framework's link instead. Heroes arrive as
 * interfaces, so towerState turns them into tower states first, and a hero that has none leads to
 * a null answer, false or no action. Nothing is stored here, so an answer holds for the moment of
 * the call.
 */
#include "tower/link/TowerLinks.h"

#include "dungeon/view/HeroObject.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerBase.h"

namespace Tower {

namespace {

Model::BattleTowerModel& model()
{
    return Model::BattleTowerModel::Instance();
}

// Null has two causes: the hero is not a HeroObject, or it has no tower state. Callers have to
// test the result.
View::HeroStateBattleTowerBase* towerState(Model::IBattleHero& hero)
{
    auto* object = dynamic_cast<View::HeroObject*>(&hero);
    return object != nullptr ? object->GetState<View::HeroStateBattleTowerBase>() : nullptr;
}

} // namespace

std::int32_t TowerRecordsLink::MaxKeyQuantity()
{
    return model().MaxKeyQuantity();
}

float TowerRecordsLink::KeyGetDelayTime()
{
    return model().KeyGetDelayTime();
}

QMModel::IGameModel& TowerModelsLink::BattleTower()
{
    return model();
}

bool DungeonTowerLink::IsTowerShowing() const
{
    return QMModel::FrameworkTowerLink->IsTowerShowing();
}

float DungeonTowerLink::BattleTowerTouchGoldBonus() const
{
    return static_cast<float>(model().TouchGoldBonus());
}

// The result tells whether the hero has a target in the tower, not whether a stun took hold: a
// target without a tower state is left as it is and still gives true.
bool DungeonTowerLink::TowerStunTarget(Model::IBattleHero& hero, float seconds, bool fromSSClassHero)
{
    const View::HeroStateBattleTowerBase* state = towerState(hero);
    if (state == nullptr || state->Target() == nullptr) {
        return false;
    }
    // Nothing stuns the captain in the tower; its attacker's stun is spent on it all the same, not on the dungeon.
    if (auto* target = state->Target()->GetState<View::HeroStateBattleTowerBase>()) {
        target->Stun(seconds, fromSSClassHero);
    }
    return true;
}

void DungeonTowerLink::TowerStunAllEnemies(float seconds, bool fromSSClassHero)
{
    for (View::HeroObjectBase* enemy : model().Enemies()) {
        // Stun itself does not ask whether the fighter lives and would show its effect on a dead
        // one, so the dead are passed over here.
        if (auto* state = enemy->GetState<View::HeroStateBattleTowerBase>(); state != nullptr && state->IsAlive()) {
            state->Stun(seconds, fromSSClassHero);
        }
    }
}

void DungeonTowerLink::TowerSetHolyPower(Model::IFightingState& state)
{
    // Here the state comes in directly instead of a hero, so one cast is enough; a state from
    // outside the tower is ignored.
    if (const auto* tower = dynamic_cast<const View::HeroStateBattleTowerBase*>(&state)) {
        model().SetHolyPower(*tower);
    }
}

View::HeroObjectBase* DungeonTowerLink::TowerTargetOf(Model::IBattleHero& hero)
{
    const View::HeroStateBattleTowerBase* state = towerState(hero);
    return state != nullptr ? state->Target() : nullptr;
}

void DungeonTowerLink::TowerAttackTarget(View::HeroObjectBase& target, std::int64_t damage)
{
    model().AttackTarget(target, damage);
}

void DungeonTowerLink::TowerAddCloneHero(Model::IBattleHero& clone)
{
    auto* object = dynamic_cast<View::HeroObject*>(&clone);
    View::HeroStateBattleTowerBase* state = towerState(clone);
    if (object == nullptr || state == nullptr) {
        return;
    }
    // A summoned copy has no lives of its own.
    state->WillReviveToEnhanced = false;
    state->WillReviveToUnique = false;
    // With both flags down before the model sees it, AccumMaxHP counts a single life for the
    // clone. A hero that returns through comeBack goes to the model directly and keeps a further
    // life it may have.
    model().AddCloneHero(*object);
}

void DungeonTowerLink::TowerHPIncreased(std::int64_t maxHP, Model::IBattleHero& clone)
{
    if (const View::HeroStateBattleTowerBase* state = towerState(clone)) {
        // The clone serves to tell which side gained the HP; the amount goes on as given.
        model().HPIncreased(maxHP, state->IsEnemy());
    }
}

void DungeonTowerLink::TowerHealSide(Model::IBattleHero& hero, std::int64_t heal)
{
    if (const View::HeroStateBattleTowerBase* state = towerState(hero)) {
        model().HealSide(state->IsEnemy(), heal);
    }
}

} // namespace Tower
