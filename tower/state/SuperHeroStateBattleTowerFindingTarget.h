#pragma once

#include "tower/state/SuperHeroStateBattleTowerBase.h"

namespace View {

// The captain waits for the countdown, then runs to the nearest enemy (the middle lane's first) and fights it.
class SuperHeroStateBattleTowerFindingTarget final : public SuperHeroStateBattleTowerBase {
public:
    // The captain's first state in a tower fight, waiting for the start, with the captain's current stats.
    SuperHeroStateBattleTowerFindingTarget();
    explicit SuperHeroStateBattleTowerFindingTarget(const SuperHeroStateBattleTowerBase& previous);

    void Update() override;

protected:
    void Initialize() override;

private:
    bool m_shown = false;
};

} // namespace View
