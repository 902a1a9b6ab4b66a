/*
 * Keeps tower hero states alive across switches, since a step may still be running in a state that
 * was just replaced. Attach and Keep add states, and Release removes those that are no longer
 * current.
 */
#include "tower/state/TowerFighterStates.h"

#include <algorithm>

#include "dungeon/view/HeroObject.h"
#include "tower/state/HeroStateBattleTowerBase.h"

namespace View {

TowerFighterStates::TowerFighterStates() = default;
TowerFighterStates::~TowerFighterStates() = default;

HeroStateBattleTowerBase& TowerFighterStates::Attach(HeroObject& hero, std::unique_ptr<HeroStateBattleTowerBase> state)
{
    // The reference outlives the move: growing the vector moves the pointers, not the states.
    HeroStateBattleTowerBase& kept = *state;
    m_states.push_back(std::move(state));
    kept.SetParent(hero);
    return kept;
}

HeroState& TowerFighterStates::Keep(std::unique_ptr<HeroStateBattleTowerBase> state)
{
    HeroState& kept = *state;
    m_states.push_back(std::move(state));
    return kept;
}

void TowerFighterStates::Release()
{
    // This asks the owner for its current state, so owners must still exist when Release runs. A
    // state from Keep that no object has taken up yet is dropped too.
    std::erase_if(m_states, [](const std::unique_ptr<HeroStateBattleTowerBase>& state) {
        const HeroObjectBase* owner = state->Owner();
        return owner == nullptr || owner->CurrentStateBase() != state.get();
    });
}

void TowerFighterStates::Clear()
{
    m_states.clear();
}

} // namespace View
