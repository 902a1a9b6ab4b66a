#pragma once

#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/StatePool.h"

namespace View {

// An equipped hero walking along the road to the town's portal. After its first second on the way it may be taken
// as material for an SS-class hero; a weak-minded one vanishes at the portal, any other goes through it.
class HeroStateGoingToPortal final : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t StateType = 1;
    static constexpr float VisibilityMargin = 70;
    static constexpr float SacrificeCheckSeconds = 1;

    static HeroStateGoingToPortal& Get(HeroState& novice, HeroObject* hero, HeroViewController* controller);
    static HeroStateGoingToPortal& GetSSClass(std::int32_t type, HeroObject* hero, HeroViewController* controller);

    void ReturnObject() override { StatePool<HeroStateGoingToPortal>::Return(*this); }
    bool IsNoviceOrGoingToPortal() const override { return true; }
    void Update() override;
    void JustLoaded() override;
    float WalkingSpeed() const { return m_speed; }

protected:
    void Initialize() override;

private:
    void startWalk();
    void checkVisibility();
    void arrive();

    Engine::Vector3 portalPosition;
    bool m_bHasSpeedApplied = false;
    float m_speed = 0;
    bool m_bIsShowing = true;
    std::int32_t m_skipUpdateCount = 0;
    float m_timeDelta = 0;
    float m_totalTime = 0;
    bool m_didCheckSacrify = false;
};

} // namespace View
