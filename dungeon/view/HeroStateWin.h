#pragma once

#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A hero of a cleared field: it cheers and fades out, may leave a soul stone and goes back to the pool.
class HeroStateWin final : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t StateType = 4;
    static constexpr float FadePerUpdate = 0.02f;

    static HeroStateWin& Get(const HeroStateReadyForFight& previous);

    void ReturnObject() override { StatePool<HeroStateWin>::Return(*this); }
    void Update() override;
    bool WasReturned() const { return wasReturn; }

protected:
    void Initialize() override;

private:
    bool wasReturn = false;
    // Kept here too, so that a hero without a figure fades as long as one with it.
    float m_opacity = 1;
};

} // namespace View
