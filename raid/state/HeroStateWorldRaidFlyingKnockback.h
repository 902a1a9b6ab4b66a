#pragma once

#include "raid/state/HeroStateWorldRaidBase.h"

namespace View {

// A raid hero thrown back by a dragon: it flies backward along a half ellipse and lands twice its half-width
// further back, a little higher or lower, then walks up again half a second later unless it died meanwhile.
class HeroStateWorldRaidFlyingKnockback final : public HeroStateWorldRaidBase {
public:
    static constexpr float XSpeed = 1500;
    static constexpr float LandingWait = 0.5f;

    void Update() override;

    bool IsFinished() const { return m_bFinished; }
    float HalfWidth() const { return a; }
    float Height() const { return b; }

protected:
    void Initialize() override;

private:
    Engine::Routine walkAgain(std::uint64_t fight);

    bool m_bFinished = false;
    Engine::Transform* m_trans = nullptr;
    float m_srcX = 0;
    float m_srcY = 0;
    float m_offsetX = 0;
    float m_randY = 0;
    float a = 0;
    float b = 0;
    float powA = 0;
    float powB = 0;
    float m_curX = 0;
};

} // namespace View
