#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace UI {
class Sprite;
class TweenPosition;
class TweenScale;
} // namespace UI

namespace View {

// The summoner's summoned attack: a spirit beast grows into being where it is called, then runs at its target
// snapping its jaws; where it arrives its completion action runs and it bursts.
class SummonAttackEffect final : public Engine::Component {
public:
    using Handler = std::function<void()>;

    static SummonAttackEffect& Make(
        Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete);
    // Where a summoner calls its beast: its position in the battle field's space, 150 higher.
    static Engine::Vector3 SummonPosition(const Engine::Transform& summoner, const Engine::Transform& field);
    // Gives the summoned attack's template its sprite and tweens.
    static void Equip(Engine::GameObject& root);

    const std::string& SpriteName() const;

protected:
    void LateUpdate() override;

private:
    void summoned();
    void arrive();

    UI::Sprite* Sprite = nullptr;
    UI::TweenScale* SummonTween = nullptr;
    UI::TweenPosition* MovingTween = nullptr;
    Handler m_completeHandler;
    std::int32_t m_summonItem = 1;
    std::int32_t m_frame = 0;
};

} // namespace View
