#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace View {

class HeroObject;
class HeroState;
class HeroStateBattleTowerBase;

// Owns the tower heroes' states, which are made new at every switch. A replaced state is kept until Release,
// which the model calls where no fighter's step can still be running in it.
class TowerFighterStates {
public:
    TowerFighterStates();
    ~TowerFighterStates();

    // Makes `state` the hero's current one; the one before stays valid until Release.
    HeroStateBattleTowerBase& Attach(HeroObject& hero, std::unique_ptr<HeroStateBattleTowerBase> state);
    // Keeps a state that an object will take up (a copy for a cloned object).
    HeroState& Keep(std::unique_ptr<HeroStateBattleTowerBase> state);
    // Drops the states no object holds any more.
    void Release();
    // Drops every state; the objects must have let go of theirs.
    void Clear();
    std::size_t Count() const { return m_states.size(); }

private:
    std::vector<std::unique_ptr<HeroStateBattleTowerBase>> m_states;
};

} // namespace View
