#pragma once

#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A hero out of the field portal, walking to its place beside the monster; it passes the dungeon's gates and
// uses the skills of its entry on the way.
class HeroStateGoingBattlePosition final : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t StateType = 2;

    // Puts the previous state's hero at the field portal with a new battle position.
    static HeroStateGoingBattlePosition& Get(const HeroStateReadyForFight& previous);

    void ReturnObject() override { StatePool<HeroStateGoingBattlePosition>::Return(*this); }
    // A twin with a serial number of its own, walking in from the field portal.
    HeroState* Clone() override;
    void Update() override;
    void JustLoaded() override;
    const Engine::Vector3& BattlePosition() const { return m_battlePosition; }

protected:
    void Initialize() override;

private:
    void entrySkills();

    bool m_bIsLoaded = false;
    float m_speed = 0;
    Engine::Vector3 m_battlePosition;
};

} // namespace View
