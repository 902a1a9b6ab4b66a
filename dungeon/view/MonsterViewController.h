#pragma once

#include <cstdint>
#include <optional>

#include "data/text/ITranslatable.h"
#include "dungeon/SameSpotTouchWatch.h"
#include "engine/Component.h"
#include "engine/ui/TouchListener.h"
#include "framework/link/Signal.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace UI {
class BoxCollider;
class Label;
class TweenAlpha;
} // namespace UI

namespace View {

// Turns taps on the battle field into gold (at most 15 counted a second, with the auto-touch buff's own taps on
// the same clock), watches for an automated tapper, and shows the boss timer with its booking toggle and the
// retire button. It sits on the field's tap area, so its touches are the field's.
class MonsterViewController final : public Engine::Component, public UI::TouchListener, public Model::ITranslatable {
public:
    static constexpr int TranslatorId = -28;
    static constexpr float TouchGoldVolume = 0.1f;
    static constexpr float AutoCoinHeight = 160;

    static MonsterViewController* Instance() { return m_instance; }
    // A boss comes with the next monster / a boss fights now.
    static bool IsBossBooked();
    static bool IsBossNow();

    Engine::GameObject* BattleField = nullptr;
    UI::BoxCollider* BossBookButton = nullptr;
    Engine::GameObject* BossDisabled = nullptr;
    Engine::GameObject* BossBookPanel = nullptr;
    UI::TweenAlpha* BossBookTween = nullptr;
    UI::TweenAlpha* RetireBossTween = nullptr;
    // The booking's tick: on while a boss is booked or fights.
    Engine::GameObject* BossBookCheck = nullptr;
    UI::Label* BossBookLabel = nullptr;

    // A tap on the field.
    void TouchBattleField();
    void BossMonsterEntranceButton();
    // Asks whether to give the boss up.
    void RetireBossButton();
    void ApplyTranslate() override;

    void OnPress(bool pressed) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Transform& fieldSpace() const;
    // The frame's touch in the field's space.
    std::optional<Engine::Vector3> touchPoint() const;
    Engine::Vector3 coinPoint() const;
    void checkSameSpot();
    void showBossFight(bool on);
    void refreshBossLabel();

    static inline MonsterViewController* m_instance = nullptr;

    Model::SameSpotTouchWatch m_spotWatch;
    QMModel::Connection m_goldPaid;
    QMModel::Connection m_bossCleared;
    QMModel::Connection m_floorAdvanced;
    bool m_wasBossNow = false;
    bool m_panelShown = false;
    std::int32_t m_bossBookRemainSec = -1;
};

} // namespace View
