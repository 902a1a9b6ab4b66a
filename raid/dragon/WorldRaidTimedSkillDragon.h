#pragma once

#include "raid/dragon/WorldRaidDragon.h"

namespace View {

// The blue, red and gold kinds: waiting, with their own skill starting every `skillInterval` seconds unless one
// still runs.
class WorldRaidTimedSkillDragon : public WorldRaidDragon {
public:
    bool UpdateSelf(float delta) final;

protected:
    explicit WorldRaidTimedSkillDragon(float skillInterval);

    void Initialize() final;
    virtual void startSkill() = 0;
};

} // namespace View
