#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace Model {
class BattleTowerData;
struct BattleTowerInfo;
} // namespace Model
namespace QMViewController {
class QMButton;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace UI {
class Label;
class Sprite;
class TweenAlpha;
class Widget;
} // namespace UI

namespace View {

// The selected floor's panel (a part of the tower screen's template, whose root holds this view): its enemies, rewards,
// the heroes allowed in (figures borrowed from the heroes' pool while it shows), the enter button and the auto-repeat
// switch.
class BattleTowerFloorInformation final : public Engine::Component {
public:
    static constexpr const char* FigureLayer = "TowerUI";
    static constexpr float FigureScale = 0.5f;

    UI::Label* TitleFloor = nullptr;
    UI::Label* BossGrade = nullptr;
    UI::Label* EnhHeros = nullptr;
    UI::Label* UniqueHeros = nullptr;
    UI::Label* TotalHeros = nullptr;
    UI::Label* BaseReward = nullptr;
    UI::Label* ClearReward = nullptr;
    UI::Label* CanJoinHeros = nullptr;
    std::array<Engine::GameObject*, 6> ClearRewardIcons{};
    QMViewController::QMButton* EnterButton = nullptr;
    UI::Sprite* EnterButtonSprite = nullptr;
    // The auto-repeat switch's box and its caption beside it: either flips the switch.
    Engine::GameObject* AutoRepeat = nullptr;
    Engine::GameObject* AutoRepeatInBattle = nullptr;
    Engine::GameObject* CheckBoxEnabled = nullptr;
    UI::Widget* CanJoinHerosGuideline = nullptr;
    UI::Widget* Panel = nullptr;
    UI::TweenAlpha* Tween = nullptr;

    // Binds the panel's parts at `at` below the template root `root` sits on.
    void BindParts(const Engine::Component& root, const std::string& at);
    void SetFloor(std::int32_t floor);
    void UpdateInfo();
    void CheckCanEnter();
    void Enter();
    void AutoRepeatButton();
    void Show();
    void Close();
    void FinishTween();

    bool IsShowing() const { return m_bIsShowing; }
    std::size_t BorrowedFigures() const { return m_membersAnimation.size(); }

protected:
    void OnDestroy() override;

private:
    void returnFigures();
    void showFigures(bool show);
    void borrowFigures();

    const Model::BattleTowerData* m_floorData = nullptr;
    const Model::BattleTowerInfo* m_floorInfo = nullptr;
    bool m_bIsShowing = false;
    std::vector<std::pair<std::int32_t, Skeletal::SkeletonAnimation*>> m_membersAnimation;
};

} // namespace View
