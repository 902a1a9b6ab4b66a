/*
 * Animates a button's press and click with a routine that the input handlers steer through shared
 * fields. The handlers set the state and restart the animation time, and the routine turns both
 * into a scale each frame. Clearing ButtonProcessFlag asks the routine to end, which it does when
 * it next wakes, lowering Count.
 */
#include "framework/view/QMButton.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/link/IButtonSoundLink.h"
#include "framework/link/IStoreBrakerTimingLink.h"
#include "platform/log/Log.h"

namespace QMViewController {
namespace {

// A press shrinks the button to 0.93 and holds it there; a click swells it to 1.05 and settles it
// back to 1, at least 0.13 seconds in all.
constexpr float PressSeconds = 0.05f;
constexpr float PressedScale = 0.93f;
constexpr float SwellSeconds = 0.08f;
constexpr float SwollenScale = 1.05f;
constexpr float SettleSeconds = 0.05f;

} // namespace

void QMButton::OnInit()
{
    buttonTransform = &GetTransform();
    if (Owner().GetComponent<UI::Widget>() == nullptr) {
        // The widget fetched below relies on the added sprite being a UI::Widget.
        Owner().AddComponent<UI::Sprite>();
    }
    if (Owner().GetComponent<UI::BoxCollider>() == nullptr) {
        Owner().AddComponent<UI::BoxCollider>();
    }
    Owner().GetComponent<UI::Widget>()->SetAutoResizeBoxCollider(true);
    Button::OnInit();
}

void QMButton::SetEnable(bool enable)
{
    SetEnabled(enable);
    SetState(enable ? State::Normal : State::Disabled);
}

void QMButton::setScale(float scale)
{
    // The depth scale goes to 0 with every change, as a flat widget needs none.
    buttonTransform->SetLocalScale({scale, scale, 0});
}

void QMButton::startRoutine()
{
    StartRoutine(animationRoutine());
}

void QMButton::OnPress(bool pressed)
{
    if (buttonTransform == nullptr) {
        buttonTransform = &GetTransform();
    }
    // The base handler and the timing reset run for a disabled button too; only the animation is
    // skipped.
    Button::OnPress(pressed);
    StoreBrakerTimingLink->ResetTiming();
    if (!IsEnabled()) {
        return;
    }
    if (pressed) {
        // A press while another state is still playing starts no second routine.
        if (eState == eButtonState::None) {
            m_fAnimationTime = 0;
            ButtonProcessFlag = true;
            startRoutine();
            eState = eButtonState::Press;
            ++Count;
        }
        return;
    }
    setScale(1);
    m_fAnimationTime = 0;
    eState = eButtonState::None;
    eFadeState = eFade::None;
    ButtonProcessFlag = false;
}

void QMButton::OnDragOut()
{
    Button::OnDragOut();
    StoreBrakerTimingLink->ResetTiming();
    if (IsEnabled()) {
        // No branch of the routine handles this state, so the button rests at full size until it
        // is dragged over again or released.
        eState = eButtonState::DragOut;
        m_fAnimationTime = 0;
        setScale(1);
    }
}

void QMButton::OnDragOver()
{
    Button::OnDragOver();
    StoreBrakerTimingLink->ResetTiming();
    if (IsEnabled() && eState == eButtonState::DragOut) {
        m_fAnimationTime = 0;
        eState = eButtonState::Press;
    }
}

void QMButton::OnClick()
{
    try {
        Button::OnClick();
        StoreBrakerTimingLink->ResetTiming();
        if (!IsEnabled()) {
            return;
        }
        ButtonSoundLink->PlayClickSound();
        m_fAnimationTime = 0;
        eState = eButtonState::Click;
        eFadeState = eFade::FadeIn;
        // The swell starts from the current scale, so the button does not jump.
        m_fBackupButtonSize = buttonTransform->LocalScale().x;
        // After a release the flag is down, but Count stays above 0 until the routine wakes.
        // Raising the flag again before then lets that same routine play the click.
        if (ButtonProcessFlag || Count > 0) {
            ButtonProcessFlag = true;
            return;
        }
        ButtonProcessFlag = true;
        if (Owner().ActiveInHierarchy()) {
            startRoutine();
        }
        ++Count;
    } catch (const std::exception& e) {
        Platform::Log::Error("QMButton click of " + Describe() + " failed: " + e.what());
    }
}

Engine::Routine QMButton::animationRoutine()
{
    while (true) {
        if (!ButtonProcessFlag) {
            --Count;
            setScale(1);
            m_fAnimationTime = 0;
            eState = eButtonState::None;
            eFadeState = eFade::None;
            ButtonProcessFlag = false;
            co_return;
        }
        // Unscaled time keeps the animation running when the game's time scale is 0.
        m_fAnimationTime += Engine::Time::UnscaledDeltaTime();
        const float t = m_fAnimationTime;
        if (eState == eButtonState::Press) {
            // Halfway, at 0.025 seconds, the scale is 0.965; past 0.05 it stays at 0.93.
            setScale(1 - (1 - PressedScale) * std::min(t / PressSeconds, 1.0f));
        } else if (eState == eButtonState::Click && eFadeState == eFade::FadeIn) {
            const float b = m_fBackupButtonSize;
            setScale(b + std::min(t / SwellSeconds, 1.0f) * (SwollenScale - b));
            if (t >= SwellSeconds) {
                setScale(SwollenScale);
                eFadeState = eFade::FadeOut;
                m_fAnimationTime = 0;
            }
        } else if (eState == eButtonState::Click && eFadeState == eFade::FadeOut) {
            setScale(SwollenScale - (SwollenScale - 1) * std::min(t / SettleSeconds, 1.0f));
            if (t >= SettleSeconds) {
                setScale(1);
                m_fAnimationTime = 0;
                // The routine wakes once more after this and leaves through the branch at the top,
                // which lowers Count.
                ButtonProcessFlag = false;
                eState = eButtonState::None;
                eFadeState = eFade::None;
            }
        }
        co_await Engine::NextFrame();
    }
}

} // namespace QMViewController
