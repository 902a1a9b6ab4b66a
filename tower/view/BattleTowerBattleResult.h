#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace UI

namespace View {

class BattleGround;

// The arena's result: the win or lose banner, then the rewards revealed one part every 0.6 s; a touch cuts the
// reveal short and the next closes it. Closing repeats the floor while auto repeat is on and two keys are left,
// else leaves the arena.
class BattleTowerBattleResult final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Tower/BattleTowerBattleResult";
    // The fighters draw in the arena's panel (the tower screen's order, 3100): a panel of a higher order puts the
    // result over them and over the pause overlay (3160), under the popups (3500).
    static constexpr int RenderOrder = 3170;
    static constexpr float RevealSeconds = 0.6f;
    static constexpr float RepeatSeconds = 3.0f;

    BattleGround* Parent = nullptr;
    UI::TweenScale* PanelScale = nullptr;
    UI::TweenScale* WinScale = nullptr;
    UI::TweenAlpha* WinAlpha = nullptr;
    UI::TweenScale* LoseScale = nullptr;
    UI::TweenAlpha* LoseAlpha = nullptr;
    Engine::GameObject* ClearReward = nullptr;
    Engine::GameObject* BattleReward = nullptr;
    Engine::GameObject* BottomUI = nullptr;
    UI::Sprite* ClearRewardIcon = nullptr;
    UI::Label* ClearRewardLabel = nullptr;
    UI::Label* BaseRewardLabel = nullptr;
    UI::Sprite* MarbleRewardIcon = nullptr;
    UI::Label* RuneRewardLabel = nullptr;
    UI::Label* PlayTime = nullptr;
    Engine::GameObject* GemEffect = nullptr;

    static void RegisterTemplate();

    void Win();
    void Lose();
    void Show();
    void CloseButton();
    void FinishedTween();

    bool IsShowing() const { return m_bIsShowing; }

protected:
    void Awake() override;
    // The reveal's waits, in game time.
    void Update() override;

private:
    enum class Phase { Hidden, Opening, Revealing, WaitingToRepeat, Done };

    void revealNext();
    void finishReveal();
    void banner(UI::TweenScale* scale, UI::TweenAlpha* alpha);
    void fillLabels();
    void cleanUp();
    void doAgainPhase1();
    bool canRepeat() const;

    bool m_bIsShowing = false;
    bool forceClose = false;
    bool alreadyClosed = false;
    Phase m_phase = Phase::Hidden;
    int m_revealed = 0;
    float m_waited = 0;
};

} // namespace View
