#pragma once

#include "raid/dragon/WorldRaidDragon.h"

namespace View {

// The green dragon: every 20 s a shield for 10 s, under which only critical hits count, ten times over (a hero's
// may still miss on a roll); the shield's glow renews at each loop of its roar.
class WorldRaidGreenDragon final : public WorldRaidDragon {
public:
    static constexpr float SkillInterval = 20;
    static constexpr float ShieldSeconds = 10;
    static constexpr std::int64_t ShieldCriticalFactor = 10;

    bool UpdateSelf(float delta) override;
    std::int64_t UnderAttack(const HeroStateReadyForFight* state, std::int64_t damage, bool wasCritical) override;

    bool IsShieldUp() const { return m_bDoingSkill; }

protected:
    void Initialize() override;
    void state_complete(const std::string& animation) override;
    void AOESkill(bool isAll) override;
    void strikeEffect(HeroObject& hero) override;

private:
    void startSkill();
    void renewShield();

    // The shield's own length and how long it has stood.
    float m_shieldDuration = ShieldSeconds;
    float m_curSkilDuration = 0;
};

} // namespace View
