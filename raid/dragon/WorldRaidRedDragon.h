#pragma once

#include "raid/dragon/WorldRaidTimedSkillDragon.h"

namespace View {

// The red dragon: every 5 s a fire breath that kills one hero, ranged ones rather (70 %); its area attacks are
// fireballs thrown from the middle of the field.
class WorldRaidRedDragon final : public WorldRaidTimedSkillDragon {
public:
    static constexpr float SkillInterval = 5;
    static constexpr int PreferRangedBelow = 70;
    static constexpr float BreathDelay = 0.2f;
    static constexpr float FireballSeconds = 1;

    WorldRaidRedDragon()
        : WorldRaidTimedSkillDragon(SkillInterval)
    {
    }

protected:
    void state_complete(const std::string& animation) override;
    void AOESkill(bool isAll) override;

private:
    void startSkill() override;
    void breathKillsOne();
    Engine::Routine breathEffect(std::uint64_t fight);
    void fireballLanded(bool isAll, Engine::WeakRef<HeroObject> target);
};

} // namespace View
