#pragma once

#include "raid/dragon/WorldRaidDragon.h"

namespace View {

// The blue dragon: every 5 s a frost that slows a third of the heroes (melee 5 s, ranged 10 s).
class WorldRaidBlueDragon final : public WorldRaidDragon {
public:
    static constexpr float SkillInterval = 5;
    static constexpr float MeleeSlowSeconds = 5;
    static constexpr float RangedSlowSeconds = 10;

    bool UpdateSelf(float delta) override;

protected:
    void Initialize() override;
    void state_complete(const std::string& animation) override;
    void AOESkill(bool isAll) override;
    void strikeEffect(HeroObject& hero) override;

private:
    void startSkill();
    void slowSome();
};

} // namespace View
