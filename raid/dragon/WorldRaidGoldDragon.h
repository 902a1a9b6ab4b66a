#pragma once

#include "raid/dragon/WorldRaidTimedSkillDragon.h"

namespace View {

// The gold dragon: every 10 s a thunder that stuns every hero who does not dodge it (physical 5 s, magic 3 s).
class WorldRaidGoldDragon final : public WorldRaidTimedSkillDragon {
public:
    static constexpr float SkillInterval = 10;
    static constexpr float PhysicalStunSeconds = 5;
    static constexpr float MagicStunSeconds = 3;
    static constexpr float EvadeFactor = 4;

    WorldRaidGoldDragon()
        : WorldRaidTimedSkillDragon(SkillInterval)
    {
    }

protected:
    void state_complete(const std::string& animation) override;
    void AOESkill(bool isAll) override;
    void strikeEffect(HeroObject& hero) override;

private:
    void startSkill() override;
    void thunder();
};

} // namespace View
