#pragma once

#include "raid/dragon/WorldRaidTimedSkillDragon.h"

namespace View {

// The blue dragon: every 5 s a frost that slows a third of the heroes (melee 5 s, ranged 10 s).
class WorldRaidBlueDragon final : public WorldRaidTimedSkillDragon {
public:
    static constexpr float SkillInterval = 5;
    static constexpr float MeleeSlowSeconds = 5;
    static constexpr float RangedSlowSeconds = 10;

    WorldRaidBlueDragon()
        : WorldRaidTimedSkillDragon(SkillInterval)
    {
    }

protected:
    void state_complete(const std::string& animation) override;
    void AOESkill(bool isAll) override;
    void strikeEffect(HeroObject& hero) override;

private:
    void startSkill() override;
    void slowSome();
};

} // namespace View
