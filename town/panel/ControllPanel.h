#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "framework/link/Signal.h"
#include "shell/popup/PopupEnums.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Tweener;
class TweenAlpha;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

// The town's buttons: the side and top buttons that the flip button folds away, the daily missions, the land
// buy button, and the town edit mode's hand-shake: while an edit runs the buttons are hidden and a complete
// button shows, which ends the edit through the handler the edit left.
class ControllPanel : public Engine::Component {
public:
    using EditingCompleteHandler = std::function<void()>;

    // The side buttons slide this far when folded away.
    static constexpr float FoldDistance = -200.0f;
    static constexpr float FoldSeconds = 0.1f;
    // The battle tower opens from this normal floor.
    static constexpr int BattleTowerFloor = 9;
    static constexpr const char* BeginnersMissionName = "BeginnersMission";

    Engine::GameObject* DecoButton = nullptr;
    Engine::GameObject* EditButton = nullptr;
    Engine::GameObject* AchieveButton = nullptr;
    Engine::GameObject* ManagingButton = nullptr;
    Engine::GameObject* StoreButton = nullptr;
    Engine::GameObject* RuneButton = nullptr;
    Engine::GameObject* BattleTowerButton = nullptr;
    Engine::GameObject* CafeButton = nullptr;
    Engine::GameObject* WorldRaidButton = nullptr;
    std::vector<Engine::GameObject*> ControllButtons;
    std::vector<Engine::GameObject*> TopControlButtons;
    UI::Tweener* ButtonFlipIndicator = nullptr;
    Engine::GameObject* CompleteButton = nullptr;
    QMViewController::QMButton* LandBuyButton = nullptr;
    Engine::GameObject* FlipButton = nullptr;
    Engine::GameObject* DailyMissionButton = nullptr;
    Engine::GameObject* DailyMissionNoti = nullptr;

    static ControllPanel* Instance() { return m_instance; }
    static bool ButtonShowing() { return m_buttonIsShown; }
    // The back key's link: completes a running edit; whether there was one.
    static bool BackKey();

    // `ownPopups` are the popup kinds the edit opens itself (the sell question, the road upgrade popup); any
    // other popup that opens once the edit has begun completes it, so that game time never stays stopped
    // behind a screen that has nothing to do with the edit.
    void EditStart(EditingCompleteHandler handler, std::vector<PopupEnums::PopupType> ownPopups = {});
    void EditComplete();
    void EditCancel();
    bool isEditingOrPlacing() const;

    void setButtonsActive(bool active);
    void FlipButtons();
    void HideAll(bool hide);
    static UI::TweenAlpha* BeginersTween();

    void Decoration();
    void Edit();
    void Managing();
    void Cafe();
    void Achievement();
    void Shop();
    void Preference();
    void Rune();
    void BattleTower();
    void WorldRaid();
    void DailyMission();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static bool hasNetworkTime();
    void fold();
    void unfold();
    // The fold tweens of the side, top and (with network time) daily-mission buttons.
    std::vector<UI::Tweener*> foldTweens() const;
    // A popup other than the edit's own opened after the popups open at its start have gone.
    bool foreignPopupOpened() const;

    static inline ControllPanel* m_instance = nullptr;
    static inline bool m_buttonIsShown = true;
    bool m_preparedTween = false;
    EditingCompleteHandler m_handler;
    std::vector<PopupEnums::PopupType> m_ownPopups;
    // The popup manager's creation count when the edit started: popups numbered below it were open already
    // (the popup that started the edit, still closing).
    int m_editPopupMark = 0;
    // A placed decoration ends the edit.
    QMModel::Connection m_itemPlaced;
};

} // namespace View
