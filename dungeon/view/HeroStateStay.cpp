/*
 * Get notes whether the previous state was the walk to the battle position, and Initialize uses
 * that note to move the owner on to a new walk or straight into the fight.
 */
#include "dungeon/view/HeroStateStay.h"

#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroStateGoingBattlePosition.h"

namespace View {

HeroStateStay& HeroStateStay::Get(const HeroStateReadyForFight& previous)
{
    HeroStateStay& state = StatePool<HeroStateStay>::getObject();
    const bool wasMoving = dynamic_cast<const HeroStateGoingBattlePosition*>(&previous) != nullptr;
    state.Initializer(StateType, previous);
    // Written at every Get, since a pooled state may still carry the flag of its last use.
    state.m_bWasMoving = wasMoving;
    return state;
}

void HeroStateStay::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    if (m_bWasMoving) {
        hero->ChangeState(HeroStateGoingBattlePosition::Get(*this));
        return;
    }
    hero->ChangeState(HeroStateFighting::Get(*this));
    Model::BattleModel::Instance().AddBattleField(*hero);
}

} // namespace View
