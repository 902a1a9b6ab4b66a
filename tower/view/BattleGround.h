#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace UI {
class Label;
class Sprite;
class TweenScale;
class Widget;
} // namespace UI

namespace View {

class BattleTowerBattleResult;
class HeroObjectBase;
class TowerPlacement;

// The tower's arena: it places both teams on their lanes, counts down three seconds, drives the model's battle
// step late in every frame, shows the two HP gauges and the fighter counts, pauses (time scale 0) and resumes,
// and hands the end of the fight to its result panel.
class BattleGround final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Tower/BattleGround";
    static constexpr const char* ObjectName = "BattleTowerBattle";
    static constexpr int CountDownStart = 3;
    static constexpr float FighterScale = 0.9f;
    static constexpr float MagicCircleScale = 2.5f;

    UI::Widget* AlliesArea = nullptr;
    UI::Widget* EnemiesArea = nullptr;
    Engine::Vector3 AlliesZeroPosition;
    Engine::Vector3 EnemiesZeroPosition;
    Engine::GameObject* MagicCircle = nullptr;
    Engine::Transform* Fighters = nullptr;
    BattleTowerBattleResult* ResultPanel = nullptr;
    UI::Label* CountDown = nullptr;
    Engine::GameObject* CountDownPanel = nullptr;
    UI::TweenScale* CountDownPanelTween = nullptr;
    UI::Sprite* LeftGauge = nullptr;
    UI::Sprite* RightGauge = nullptr;
    UI::Label* LeftRemainHP = nullptr;
    UI::Label* RightRemainHP = nullptr;
    UI::Label* LeftRemainHeros = nullptr;
    UI::Label* RightRemainHeros = nullptr;
    Engine::GameObject* PauseButton = nullptr;
    UI::TweenScale* PauseButtonTween = nullptr;
    Engine::GameObject* AutoRepeatCheck = nullptr;

    static void RegisterTemplate();

    void PlacingHeros();
    void PauseBattle();
    void ResumeBattle();
    void AutoRepeatButton();
    void ExitGround();
    void StartCountDown();
    void FinishCountDownPanelTween();
    // The back key and the screen's close while the arena shows: the result's close, when it shows.
    void CloseResult();
    // The boss's circle back under the arena, hidden.
    void ReturnMagicCircle();

    bool IsPausing() const { return m_bIsPausing; }
    bool IsShowing() const { return m_bIsShowing; }
    bool IsFighting() const { return fighting; }
    float PlayTime() const { return playTime; }
    int CountDownSec() const { return m_countDownSec; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Routine liftBlack();
    void placingHeros();
    void placeCaptain(TowerPlacement& allies);
    void placeHero(HeroObjectBase& fighter, Engine::Vector3 at, bool isEnemy);
    void placeSSClassHero();
    void updateUI();
    void stepCountDown(float dt);

    float playTime = 0;
    bool needPlacing = true;
    bool fighting = false;
    bool needPlaceSSClassHeros = false;
    bool m_bIsPausing = false;
    bool m_bIsShowing = false;
    int m_countDownSec = 0;
    float CounDownSpend = 0;
    int m_shownCount = -1;
};

} // namespace View
