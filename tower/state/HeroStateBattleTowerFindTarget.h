#pragma once

#include <memory>

#include "tower/state/HeroStateBattleTowerBase.h"

namespace View {

// The hero walks to the model's target for it; in range, or with no way left to walk, it fights. A fighter's very
// first state runs its entry skill.
class HeroStateBattleTowerFindTarget final : public HeroStateBattleTowerBase {
public:
    // The first state of a new fighter of that side.
    static std::unique_ptr<HeroStateBattleTowerFindTarget> Get(bool isEnemy);
    // The next state after `previous`.
    static std::unique_ptr<HeroStateBattleTowerFindTarget> Get(const HeroStateBattleTowerBase& previous);

    explicit HeroStateBattleTowerFindTarget(bool isEnemy);
    explicit HeroStateBattleTowerFindTarget(const HeroStateBattleTowerBase& previous);

    void Update() override;
    HeroState* Clone() override;

protected:
    void Initialize() override;

private:
    void trySkill();
};

} // namespace View
