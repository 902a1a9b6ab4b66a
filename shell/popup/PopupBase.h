#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "shell/popup/PopupEnums.h"

namespace UI {
class Panel;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace UI

namespace View {

class PopupManager;

// Base of every popup. The popup manager adds it to its stack; the first late frame after that plays the
// appear animation; ClosePopup plays it backwards and then has the manager delete the popup, after which the
// close callback runs. A popup closes once: while its close runs, further closes do nothing.
// All waits count one fixed physics step per frame, whatever the frame's real length or the time scale.
class PopupBase : public Engine::Component {
public:
    using CloseCallback = std::function<void()>;

    PopupEnums::PopupAnimationType ePopupAniType = PopupEnums::PopupAnimationType::UpDown;
    PopupEnums::PopupType ePopupType = PopupEnums::PopupType::NumberOfPopup;

    UI::TweenPosition* m_TweenPosition = nullptr;
    UI::TweenScale* m_TweenScale = nullptr;
    UI::TweenAlpha* m_TweenAlpha = nullptr;
    UI::Panel* m_Panel = nullptr;
    Engine::GameObject* m_MeObject = nullptr;
    Engine::GameObject* BackgroundObject = nullptr;

    bool m_bShowInit = false;
    bool m_bSettingComplete = false;
    bool m_bDeletePossibleFlag = false;
    bool m_bKeepCompleteFlag = false;
    int PopupCreateNumber = 0;
    CloseCallback m_closeCallback;

    virtual void UpdatePopup() { }
    virtual void LateUpdatePopup() { }
    virtual void InitializePopup() { }
    virtual void EnablePopup() { }
    virtual void DisablePopup() { }
    virtual void StartPopup() { }
    virtual void CreateInit() { }
    // Overrides end with the base's.
    virtual void ClosePopup();

    // Closes, and runs `callback` once the popup has been deleted, in place of any callback the popup's own
    // close recorded.
    void ClosePopupWithCallBack(CloseCallback callback);
    // Plays the close animation, then marks the popup deletable (`deletePopup`) or hidden.
    void KeepAndDeletePopup(bool deletePopup);
    void SetAppearAnimationType(PopupEnums::PopupAnimationType type) { ePopupAniType = type; }
    // Places the popup and sets up its tweens for its animation kind.
    void PopupAnimationTypeSetting();
    void CreateInitialize() { CreateInit(); }

    // Seconds the appear and close animations last.
    float AnimationTime() const;
    bool IsClosing() const { return m_bClosing; }

protected:
    // What nearly every popup does when it wakes: its own object, the first tween of each kind on it or below
    // it, its panel, the child "BackgroundPanel" as its backdrop, and the Scale2 animation.
    void StandardSetup();

    void Awake() final;
    void OnEnable() final { EnablePopup(); }
    void OnDisable() final { DisablePopup(); }
    void Start() final { StartPopup(); }
    void Update() final { UpdatePopup(); }
    void LateUpdate() final;

private:
    friend class PopupManager;

    void playAnimation(bool forward);
    Engine::Routine openWait();
    Engine::Routine closeWait();
    Engine::Routine keepWait(bool deletePopup);
    static Engine::Wait fixedSteps(float seconds);

    bool m_bClosing = false;
    bool m_hasCallbackOverride = false;
    CloseCallback m_callbackOverride;
    // Counted in the manager's number of open popups (text popups are not).
    bool m_counted = false;
};

} // namespace View
