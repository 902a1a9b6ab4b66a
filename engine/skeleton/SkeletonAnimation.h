#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Widget.h"

namespace Skeletal {

// An animated figure (SkeletonData.h) shown as a widget, so it sorts and clips with the UI; its feet stand on
// the object's position. One animation plays at a time, advanced by the scaled frame time times TimeScale.
// Complete listeners hear the end of a non-looping animation and every end of a loop, never an animation
// replaced before its end; event listeners hear each authored event as its time passes. A listener may start
// another animation; what the old one had left to report is then dropped.
class SkeletonAnimation : public UI::Widget {
public:
    using CompleteListener = std::function<void(const std::string& animation)>;
    using EventListener = std::function<void(const std::string& animation, const std::string& event)>;

    SkeletonAnimation();

    // Loads "Skeletons/<name>.json" and wears its default skin; throws std::runtime_error when it cannot.
    void SetSkeleton(const std::string& name);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return m_data.get(); }

    // Throws std::invalid_argument for a skin the skeleton lacks (or without a skeleton).
    void SetSkin(const std::string& skin);
    const std::string& SkinName() const { return m_skin; }

    // Starts `animation` from its beginning; throws std::invalid_argument for one the skeleton lacks.
    void SetAnimation(const std::string& animation, bool loop);
    // No animation: the figure stands in its set-up pose.
    void ClearAnimation();
    // Back to the set-up pose: the current animation restarts from its beginning.
    void SetToSetupPose();
    const std::string& CurrentAnimation() const { return m_animation; }
    bool Loop() const { return m_loop; }
    // Seconds into the current pass of the animation.
    float AnimationTime() const { return m_time; }
    // The authored length; throws std::invalid_argument for an animation the skeleton lacks.
    float AnimationDuration(const std::string& animation) const;

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    int AddCompleteListener(CompleteListener listener);
    int AddEventListener(EventListener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();

    void Draw(UI::Painter& painter, const UI::Rect& area, float alpha) const override;

protected:
    void Update() override;

private:
    void advance(float seconds);
    // Fires the events with times in [from, to] (from excluded unless `fromIncluded`); false when a listener
    // changed the animation.
    bool fireEvents(const SkeletonAnimationData& data, float from, float to, bool fromIncluded);
    bool fireComplete();
    const SkeletonAnimationData& current() const;

    std::shared_ptr<const SkeletonData> m_data;
    std::string m_skin;
    std::string m_animation;
    bool m_loop = false;
    float m_time = 0;
    bool m_passStarted = false; // events at the current time have fired
    bool m_completed = false;
    unsigned m_generation = 0;
    float m_timeScale = 1;
    int m_nextListener = 1;
    std::map<int, CompleteListener> m_completeListeners;
    std::map<int, EventListener> m_eventListeners;
};

} // namespace Skeletal
