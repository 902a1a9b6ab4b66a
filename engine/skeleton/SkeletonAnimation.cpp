/*
 * Plays one named animation at a time from shared skeleton data and draws the figure for the
 * current moment. Each update moves the clock by the scaled frame time, reports the events it
 * passes and then the end of each pass. Listeners may switch animation while being called:
 * starting or clearing one raises a generation number, and the firing code compares it to know
 * when to stop reporting the old animation. Skeleton data must be set before a skin or an
 * animation, since both are looked up in it.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <stdexcept>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "platform/log/Guarded.h"

namespace Skeletal {

SkeletonAnimation::SkeletonAnimation()
{
    SetPivot({0.5f, 0});
}

void SkeletonAnimation::SetSkeleton(const std::string& name)
{
    SetSkeletonData(SkeletonData::Load(name));
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data)
{
    // The data must not be null, as its default skin and size are read straight away.
    m_data = std::move(data);
    m_skin = m_data->DefaultSkin();
    // The old name may not exist in the new data, and current() dereferences its lookup unchecked,
    // so the name is dropped here.
    ClearAnimation();
    SetDimensions(m_data->Width(), m_data->Height());
    MarkAsChanged();
}

void SkeletonAnimation::SetSkin(const std::string& skin)
{
    // Checked before anything is assigned, so a failed call leaves the current skin in place.
    if (m_data == nullptr || m_data->FindSkin(skin) == nullptr) {
        throw std::invalid_argument("Skin " + skin + " not found in skeleton " + (m_data ? m_data->Name() : "(none)"));
    }
    m_skin = skin;
    MarkAsChanged();
}

void SkeletonAnimation::SetAnimation(const std::string& animation, bool loop)
{
    if (m_data == nullptr || m_data->FindAnimation(animation) == nullptr) {
        throw std::invalid_argument(
            "Animation " + animation + " not found in skeleton " + (m_data ? m_data->Name() : "(none)"));
    }
    m_animation = animation;
    m_loop = loop;
    m_time = 0;
    // Lets an event authored at time 0 fire on the next advance.
    m_passStarted = false;
    m_completed = false;
    // Raised even when the same animation is started again, so a restart from a listener also
    // counts as a change.
    ++m_generation;
}

void SkeletonAnimation::ClearAnimation()
{
    m_animation.clear();
    m_time = 0;
    m_completed = false;
    ++m_generation;
}

void SkeletonAnimation::SetToSetupPose()
{
    m_time = 0;
    m_passStarted = false;
    m_completed = false;
}

float SkeletonAnimation::AnimationDuration(const std::string& animation) const
{
    const SkeletonAnimationData* data = m_data ? m_data->FindAnimation(animation) : nullptr;
    if (data == nullptr) {
        throw std::invalid_argument("Animation " + animation + " not found");
    }
    return data->duration;
}

int SkeletonAnimation::AddCompleteListener(CompleteListener listener)
{
    m_completeListeners.emplace(m_nextListener, std::move(listener));
    return m_nextListener++;
}

int SkeletonAnimation::AddEventListener(EventListener listener)
{
    m_eventListeners.emplace(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void SkeletonAnimation::RemoveListener(int id)
{
    // Both maps draw ids from one counter, so an id is in at most one of them and erasing from
    // both is harmless.
    m_completeListeners.erase(id);
    m_eventListeners.erase(id);
}

void SkeletonAnimation::RemoveAllListeners()
{
    m_completeListeners.clear();
    m_eventListeners.clear();
}

void SkeletonAnimation::Update()
{
    advance(Engine::Time::DeltaTime() * m_timeScale);
}

const SkeletonAnimationData& SkeletonAnimation::current() const
{
    return *m_data->FindAnimation(m_animation);
}

void SkeletonAnimation::advance(float seconds)
{
    // A step of zero still goes through, and on a fresh pass it fires the events at time 0.
    if (m_data == nullptr || m_animation.empty() || m_completed || seconds < 0) {
        return;
    }
    const SkeletonAnimationData& data = current();
    float from = m_time;
    // A long step may cross several ends. Looping with duration 1, time 0.9 and a step of 0.3, it
    // fires events up to 1, reports the end, then goes on from 0 to 0.2.
    float to = m_time + seconds;
    while (true) {
        // Events exactly at `from` fired with the previous step, whose end was included, so they
        // count only at the start of a pass.
        const bool fromIncluded = !m_passStarted;
        m_passStarted = true;
        if (to < data.duration) {
            m_time = to;
            fireEvents(data, from, to, fromIncluded);
            return;
        }
        m_time = data.duration;
        // Events come before completion. After a change by a listener the clock belongs to the new
        // animation, so this returns without touching it.
        if (!fireEvents(data, from, data.duration, fromIncluded) || !fireComplete()) {
            return;
        }
        if (!m_loop) {
            m_completed = true;
            return;
        }
        to -= data.duration;
        from = 0;
        m_time = 0;
        m_passStarted = false;
    }
}

bool SkeletonAnimation::fireEvents(const SkeletonAnimationData& data, float from, float to, bool fromIncluded)
{
    const unsigned generation = m_generation;
    // Copied because a listener may replace m_animation while the name is still being passed
    // around.
    const std::string animation = m_animation;
    for (const SkeletonEvent& event : data.events) {
        const bool after = fromIncluded ? event.time >= from : event.time > from;
        if (!after || event.time > to) {
            continue;
        }
        // Iterating over a copy lets listeners add or remove listeners; such a change takes effect
        // from the next event.
        const auto listeners = m_eventListeners;
        for (const auto& entry : listeners) {
            const auto& listener = entry.second;
            Engine::RunGuarded("An animation event listener", [&] { listener(animation, event.name); });
        }
        // Compared only after all listeners have heard this event, so a switch by the first does
        // not hide it from the rest.
        if (generation != m_generation) {
            return false;
        }
    }
    return true;
}

bool SkeletonAnimation::fireComplete()
{
    const unsigned generation = m_generation;
    const std::string animation = m_animation;
    const auto listeners = m_completeListeners;
    for (const auto& entry : listeners) {
        const auto& listener = entry.second;
        Engine::RunGuarded("An animation complete listener", [&] { listener(animation); });
    }
    return generation == m_generation;
}

void SkeletonAnimation::Draw(UI::Painter& painter, const UI::Rect& area, float alpha) const
{
    if (m_data == nullptr) {
        return;
    }
    const SkeletonAnimationData* animation = m_animation.empty() ? nullptr : m_data->FindAnimation(m_animation);
    // A finished animation rests at its duration, which gives phase 1 and holds the last pose.
    const float phase = animation != nullptr ? m_time / animation->duration : 0;
    const SkeletonFigure figure{m_data->GetFigure(), m_data->Atlas(), *m_data->FindSkin(m_skin),
        animation ? animation->motion : "idle", phase, GetTransform().LossyScale().x < 0,
        animation != nullptr ? animation->StrikePhase() : 0.5f};
    figure.Draw(painter, area, GetColour(), alpha);
}

} // namespace Skeletal
