/*
 * Runs a popup's life between its set-up and its removal by the manager. Awake lets the popup bind
 * its parts and choose an animation; the manager then places it and sets m_bSettingComplete, upon
 * which LateUpdate plays the appear animation. Closing plays the same tweens backwards, waits
 * their duration in a routine and asks the manager to delete the popup. The manager's push and
 * replace go through KeepAndDeletePopup instead, which reports its end through two flags the
 * manager polls.
 */
#include "shell/popup/PopupBase.h"

#include <memory>

#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "platform/log/Guarded.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

using PopupEnums::PopupAnimationType;

constexpr float AppearSeconds = 0.3f;

// Searches depth first, the object itself before its children; null when none is found.
template <typename T> T* firstBelow(Engine::GameObject& object)
{
    if (T* found = object.GetComponent<T>()) {
        return found;
    }
    for (Engine::Transform* child : object.GetTransform().Children()) {
        if (T* found = firstBelow<T>(child->Owner())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void PopupBase::Awake()
{
    // Holds for popups whose InitializePopup leaves the kind alone; StandardSetup changes it to
    // Scale2.
    ePopupAniType = PopupAnimationType::UpDown;
    InitializePopup();
}

void PopupBase::StandardSetup()
{
    m_MeObject = &Owner();
    m_TweenPosition = firstBelow<UI::TweenPosition>(Owner());
    m_TweenScale = firstBelow<UI::TweenScale>(Owner());
    m_TweenAlpha = firstBelow<UI::TweenAlpha>(Owner());
    m_Panel = Owner().GetComponent<UI::Panel>();
    BackgroundObject = nullptr;
    for (Engine::Transform* child : GetTransform().Children()) {
        if (child->Owner().Name() == "BackgroundPanel") {
            BackgroundObject = &child->Owner();
        }
    }
    ePopupAniType = PopupAnimationType::Scale2;
}

void PopupBase::PopupAnimationTypeSetting()
{
    // The tween runs opposite to the offset: UpDown starts 800 above and tweens from 0 to -800, so
    // a tween on a child ends at 800 - 800 = 0.
    auto place = [this](Engine::Vector3 offset) {
        GetTransform().SetLocalPosition(offset);
        if (m_TweenPosition != nullptr) {
            m_TweenPosition->From = {0, 0, 0};
            m_TweenPosition->To = {-offset.x, -offset.y, -offset.z};
        }
    };
    auto setDuration = [](UI::Tweener* tween) {
        if (tween != nullptr) {
            tween->SetDuration(AppearSeconds);
        }
    };
    switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
        place({0, 800, 0});
        setDuration(m_TweenPosition);
        break;
    case PopupAnimationType::Scale1:
    case PopupAnimationType::Scale2:
        GetTransform().SetLocalPosition({0, 0, 0});
        if (m_TweenScale != nullptr) {
            m_TweenScale->From = {0, 0, 0};
            m_TweenScale->To = {1, 1, 1};
        }
        setDuration(m_TweenScale);
        if (ePopupAniType == PopupAnimationType::Scale2 && m_TweenAlpha != nullptr) {
            m_TweenAlpha->From = 0;
            m_TweenAlpha->To = 1;
            setDuration(m_TweenAlpha);
        }
        break;
    case PopupAnimationType::Left:
        place({720, 0, 0});
        setDuration(m_TweenPosition);
        break;
    case PopupAnimationType::DownUp:
        // The template's own duration.
        place({0, -800, 0});
        break;
    // Nothing to place or tween: AnimationTime is 0 for these, so the waits are skipped.
    case PopupAnimationType::Right:
    case PopupAnimationType::MAX:
        break;
    }
}

// Scale2 is timed by its scale tween alone; a missing tween counts as 0, and the open and close
// waits then end at once.
float PopupBase::AnimationTime() const
{
    switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
    case PopupAnimationType::Left:
    case PopupAnimationType::DownUp:
        return m_TweenPosition != nullptr ? m_TweenPosition->Duration() : 0;
    case PopupAnimationType::Scale1:
    case PopupAnimationType::Scale2:
        return m_TweenScale != nullptr ? m_TweenScale->Duration() : 0;
    default:
        return 0;
    }
}

void PopupBase::playAnimation(bool forward)
{
    auto play = [forward](UI::Tweener* tween) {
        if (tween != nullptr) {
            // Popups animate while the game is paused.
            tween->SetIgnoreTimeScale(true);
            tween->Play(forward);
        }
    };
    switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
    case PopupAnimationType::Left:
    case PopupAnimationType::DownUp:
        play(m_TweenPosition);
        break;
    case PopupAnimationType::Scale1:
        play(m_TweenScale);
        break;
    case PopupAnimationType::Scale2:
        play(m_TweenScale);
        play(m_TweenAlpha);
        break;
    default:
        break;
    }
}

void PopupBase::LateUpdate()
{
    // A popup hidden by a push passes here a second time, after the manager has cleared
    // m_bShowInit on deleting the one above it.
    if (m_bSettingComplete && !m_bShowInit) {
        m_bKeepCompleteFlag = false;
        playAnimation(true);
        m_bShowInit = true;
        StartRoutine(openWait());
    }
    LateUpdatePopup();
}

Engine::Wait PopupBase::fixedSteps(float seconds)
{
    // Whole steps, so that 0.3 s is 15 frames and not 16 by a rounding error of the sum.
    auto left = std::make_shared<int>(static_cast<int>(seconds / Engine::Time::FixedDeltaTime + 0.999f));
    // For 0.3 s: 15 + 0.999 is cut to 15, and the 15th check passes. The shared pointer lets
    // copies of the condition use one count.
    return Engine::WaitUntil([left] { return --*left <= 0; });
}

Engine::Routine PopupBase::openWait()
{
    if (AnimationTime() > 0) {
        co_await fixedSteps(AnimationTime());
    }
    if (PopupManager* manager = PopupManager::Existing()) {
        manager->PopupUseTouchImpossible = false;
    }
}

void PopupBase::ClosePopup()
{
    if (m_bClosing) {
        return;
    }
    m_bClosing = true;
    // Applied here, after an override of ClosePopup may have recorded its own callback. The
    // separate flag lets an empty callback still replace that one.
    if (m_hasCallbackOverride) {
        m_closeCallback = std::move(m_callbackOverride);
        m_hasCallbackOverride = false;
    }
    playAnimation(false);
    if (PopupManager* manager = PopupManager::Existing()) {
        manager->DeleteBackgroundAnimation();
    }
    StartRoutine(closeWait());
}

void PopupBase::ClosePopupWithCallBack(CloseCallback callback)
{
    if (m_bClosing) {
        return;
    }
    m_callbackOverride = std::move(callback);
    m_hasCallbackOverride = true;
    ClosePopup();
}

Engine::Routine PopupBase::closeWait()
{
    if (AnimationTime() > 0) {
        co_await fixedSteps(AnimationTime());
    }
    m_bDeletePossibleFlag = true;
    // Deleted before the callback runs, so that the callback finds the stack without this popup
    // and the manager ready to make another.
    if (PopupManager* manager = PopupManager::Existing()) {
        manager->DeletePopup(m_MeObject != nullptr ? m_MeObject : &Owner());
    }
    const CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) {
        Engine::RunGuarded("The close callback of " + Describe(), callback);
    }
}

void PopupBase::KeepAndDeletePopup(bool deletePopup)
{
    // Both flags fall before the wait starts, or a value left from an earlier hiding would let the
    // manager go on at once.
    m_bKeepCompleteFlag = false;
    m_bDeletePossibleFlag = false;
    playAnimation(false);
    StartRoutine(keepWait(deletePopup));
}

Engine::Routine PopupBase::keepWait(bool deletePopup)
{
    if (AnimationTime() > 0) {
        co_await fixedSteps(AnimationTime());
    }
    (deletePopup ? m_bDeletePossibleFlag : m_bKeepCompleteFlag) = true;
}

} // namespace View
