#pragma once

#include "engine/Routine.h"
#include "engine/ui/Button.h"

namespace Engine {
class Transform;
}

namespace QMViewController {

// The game's push button: the toolkit's button that shrinks while pressed, swells and settles when clicked,
// plays the click sound, and counts every touch as player activity for the store-breaking clock (also when
// disabled). The animation runs in unscaled time, so it plays while the game is paused.
class QMButton : public UI::Button {
public:
    enum class eButtonState { None = 0, Press = 1, DragOut = 2, DragOver = 3, Click = 4, Max = 5 };
    enum class eFade { None = 0, FadeIn = 1, FadeOut = 2 };

    eButtonState eState = eButtonState::None;
    eFade eFadeState = eFade::None;
    // The animation routine should keep running.
    bool ButtonProcessFlag = false;
    // Animation routines started and not yet ended.
    int Count = 0;
    Engine::Transform* buttonTransform = nullptr;

    // Enables or disables the button and shows its normal or disabled look at once.
    void SetEnable(bool enable);

    void OnPress(bool pressed) override;
    void OnDragOut() override;
    void OnDragOver() override;
    void OnClick() override;

protected:
    void OnInit() override;

private:
    Engine::Routine animationRoutine();
    void setScale(float scale);
    void startRoutine();

    float m_fAnimationTime = 0;
    float m_fBackupButtonSize = 1;
};

} // namespace QMViewController
