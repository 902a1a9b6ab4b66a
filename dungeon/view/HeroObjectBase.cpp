/*
 * Ties an on-screen figure to its skeleton and to the state that currently drives it.
 * HeroAnimation finds the skeleton on first use and keeps a weak reference; from then on the
 * skeleton's callbacks are passed to whatever state is current when they fire. UpdateSelf runs
 * that state, and ShowMessageTimes opens the speech balloon through a routine that also closes it.
 * The current state may be null, so the code here allows for that wherever it uses it.
 */
#include "dungeon/view/HeroObjectBase.h"

#include <cmath>
#include <exception>

#include "dungeon/view/HeroState.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace View {

Skeletal::SkeletonAnimation* HeroObjectBase::HeroAnimation()
{
    // The reference is weak: once the skeleton is destroyed this reads null, and the children are
    // searched again.
    if (Skeletal::SkeletonAnimation* known = m_heroObject.Get()) {
        return known;
    }
    try {
        for (const Engine::Transform* child : GetTransform().Children()) {
            if (auto* skeleton = child->Owner().GetComponent<Skeletal::SkeletonAnimation>()) {
                adoptSkeleton(skeleton);
                if (auto* widget = Owner().GetComponent<UI::Widget>()) {
                    widget->SetDimensions(100, 100);
                }
                return skeleton;
            }
        }
    } catch (const std::exception&) {
        // A figure that cannot be looked up is no figure: everything that needs one does nothing.
    }
    return nullptr;
}

void HeroObjectBase::adoptSkeleton(Skeletal::SkeletonAnimation* skeleton)
{
    releaseSkeleton();
    if (skeleton == nullptr) {
        return;
    }
    m_heroObject = Engine::WeakRef<Skeletal::SkeletonAnimation>(skeleton);
    // Both callbacks look up m_currentState when they fire, so a change of state needs no new
    // registration.
    m_completeListener = skeleton->AddCompleteListener([this](const std::string&) {
        if (m_currentState != nullptr) {
            m_currentState->State_Complete();
        }
    });
    m_eventListener = skeleton->AddEventListener([this](const std::string&, const std::string&) {
        if (m_currentState != nullptr) {
            m_currentState->State_Event();
        }
    });
}

Skeletal::SkeletonAnimation* HeroObjectBase::releaseSkeleton()
{
    // Fetched before the reference is cleared, so the caller still receives the skeleton that was
    // let go, or null if it no longer exists.
    Skeletal::SkeletonAnimation* skeleton = m_heroObject.Get();
    if (skeleton != nullptr) {
        skeleton->RemoveListener(m_completeListener);
        skeleton->RemoveListener(m_eventListener);
    }
    m_heroObject = {};
    m_completeListener = 0;
    m_eventListener = 0;
    return skeleton;
}

void HeroObjectBase::SetAnimation(const std::string& name, bool loop)
{
    Skeletal::SkeletonAnimation* skeleton = HeroAnimation();
    if (skeleton == nullptr || skeleton->Data() == nullptr || skeleton->Data()->FindAnimation(name) == nullptr) {
        return;
    }
    skeleton->SetAnimation(name, loop);
}

std::int64_t HeroObjectBase::Number() const
{
    if (const auto* state = dynamic_cast<const HeroState*>(m_currentState)) {
        return state->Number();
    }
    return m_myLastNumber;
}

void HeroObjectBase::UpdateSelf()
{
    if (m_currentState == nullptr) {
        return;
    }
    m_currentState->Update();
    // The state's Update may itself change or clear m_currentState, hence the second null check
    // before the facing is read.
    if (m_currentState == nullptr || Message == nullptr || !Message->Owner().ActiveInHierarchy()) {
        return;
    }
    const bool right = m_currentState->DirectionRight();
    if (right != m_befDirection) {
        m_befDirection = right;
        // The label sits under the turned figure's balloon; it is kept readable, never mirrored.
        Engine::Transform& label = Message->GetTransform();
        Engine::Vector3 scale = label.LocalScale();
        scale.x = std::abs(scale.x);
        label.SetLocalScale(scale);
    }
}

void HeroObjectBase::ShowMessageTimes(float seconds)
{
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    // Without this stop, an earlier message's wait would run out first and close the balloon of
    // the newer one.
    StopRoutine(m_speech);
    m_speech = StartRoutine(speak(seconds));
}

Engine::Routine HeroObjectBase::speak(float seconds)
{
    const std::string text = HeroAnimation() != nullptr ? getMessage() : std::string();
    if (!text.empty() && Message != nullptr && MsgBallon != nullptr) {
        Message->SetText(text);
        MsgBallon->SetActive(true);
        if (m_currentState != nullptr) {
            // Records the facing at the start of the speech, so UpdateSelf touches the label only
            // after a later turn.
            m_befDirection = m_currentState->DirectionRight();
        }
    }
    co_await Engine::WaitForSeconds(seconds);
    hideMessage();
}

void HeroObjectBase::hideMessage()
{
    if (MsgBallon != nullptr) {
        MsgBallon->SetActive(false);
    }
}

} // namespace View
