#pragma once

#include "engine/WeakRef.h"
#include "raid/state/SuperHeroStateWorldRaidBase.h"

namespace View {

class WorldRaidDragon;

// The raid captain waiting for the start signal, then walking up to the dragon until it is in reach.
class SuperHeroStateWorldRaidMove final : public SuperHeroStateWorldRaidBase {
public:
    SuperHeroStateWorldRaidMove() = default;
    explicit SuperHeroStateWorldRaidMove(SuperHeroState& previous);

    // The countdown is over.
    void Start();
    void Update() override;

    bool IsWaiting() const { return m_bWaiting; }

protected:
    void Initialize() override;

private:
    // The walk point: the dragon where it stands now, seen from the captain's parent, at depth 0. The arena
    // places the captain after its first step, so the point is taken again at the start signal.
    void aim();

    Engine::WeakRef<WorldRaidDragon> m_Target;
    Engine::Transform* m_targetTransform = nullptr;
    std::int32_t AttackDistance = 1;
    bool m_bWaiting = true;
};

} // namespace View
