#pragma once

#include "dungeon/view/SuperHeroState.h"

namespace View {

// The captain walks from its house along the road to the town's portal. In the tutorial it waits hidden at the
// house until the captain's step, then appears in the field at once.
class SuperHeroStateGoingToPortal final : public SuperHeroState {
public:
    // The first walk of a new captain (or one read from an old save): the stats are applied when it starts.
    SuperHeroStateGoingToPortal();
    // After a win or a revive: fresh stats, starting at the house.
    explicit SuperHeroStateGoingToPortal(const SuperHeroState& previous);

    void Update() override;
    void JustLoaded() override;
    void SetTutorial(bool isTutorial) override;
    // At the house spot with no waypoints.
    void MoveToHome();

protected:
    void Initialize() override;

private:
    bool m_bNeedApplyStat = true;
    bool m_bIsTutorial = false;
    Engine::Vector3 portalPosition;
};

} // namespace View
