#pragma once

#include "dungeon/view/SuperHeroState.h"

namespace View {

// The captain comes out of the field's portal and walks to its place beside the monster; from now on it counts
// as in the field.
class SuperHeroStateGoingToBattlePosition final : public SuperHeroState {
public:
    SuperHeroStateGoingToBattlePosition();
    explicit SuperHeroStateGoingToBattlePosition(const SuperHeroState& previous);

    void Update() override;
    void JustLoaded() override;

protected:
    void Initialize() override;

private:
    // Read at the first step; -1 until then.
    float m_Speed = -1;
};

} // namespace View
