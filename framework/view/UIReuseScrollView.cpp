/*
 * Scrolls content by moving its own object and shifting the panel's clip offset the opposite way,
 * so the visible window stays put. Press and Drag move it directly and gather momentum, Scroll
 * gathers wheel input, and LateUpdate turns both into motion, fades the scroll bars and runs the
 * spring. The front and end moves set a flag, and while such a glide runs LateUpdate skips the
 * rest. RestrictWithinBounds compares mBounds with the panel's window and pulls the content back,
 * at once or by spring. A panel on the same object is required.
 */
#include "framework/view/UIReuseScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "framework/link/IStoreBrakerTimingLink.h"

namespace QMViewController {
namespace {

// The threshold is larger than the step, so a glide cannot overshoot: with 100 left, one step
// leaves 10. The step is per LateUpdate, not per second.
constexpr float GlideStep = 90;
constexpr float GlideThreshold = 100;
constexpr float RestingMomentum = 0.0001f;

Engine::Vector3 scaled(Engine::Vector3 v, float f)
{
    return {v.x * f, v.y * f, v.z * f};
}

Engine::Vector3 minus(Engine::Vector3 a, Engine::Vector3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float lengthSquared(Engine::Vector3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// The share of the way a spring of `strength` covers in `dt`, stepped per millisecond so that frame rates agree.
float springShare(float strength, float dt)
{
    // Each millisecond covers strength / 1000 of what is left, and dt is capped at one second. At
    // strength 13, 16 ms cover 1 - 0.987^16, about 19 percent.
    const int ms = static_cast<int>(std::lround(std::min(dt, 1.0f) * 1000));
    return 1 - std::pow(1 - 0.001f * strength, static_cast<float>(ms));
}

// Slows `velocity` down for `dt` and returns the distance it covered meanwhile.
Engine::Vector3 springDampen(Engine::Vector3& velocity, float strength, float dt)
{
    // Adds up the decaying velocity over the elapsed milliseconds, hence the division by the
    // logarithm. At strength 9 and 16 ms, a velocity of 10 drops to about 8.65 and covers about
    // 8.94. A strength of 0 would divide by log(1), which is zero.
    const float factor = 1 - strength * 0.001f;
    const int ms = static_cast<int>(std::lround(std::min(dt, 1.0f) * 1000));
    const float total = std::pow(factor, static_cast<float>(ms));
    const Engine::Vector3 covered = scaled(velocity, (total - 1) / std::log(factor) * 0.06f);
    velocity = scaled(velocity, total);
    return covered;
}

// How far the content [c0, c1] must move to stay inside the window [w0, w1]; a content longer than the window
// must cover it instead.
float constrain(float c0, float c1, float w0, float w1)
{
    // Widening the window by the excess turns the test around for long content. Content [100, 400]
    // in window [50, 250] has an excess of 100, so the limits become [-50, 350] and the result is
    // -50, leaving [50, 350] over the window.
    const float excess = (c1 - c0) - (w1 - w0);
    if (excess > 0) {
        w0 -= excess;
        w1 += excess;
    }
    float offset = 0;
    if (c0 < w0) {
        offset += w0 - c0;
    }
    if (c1 > w1) {
        offset -= c1 - w1;
    }
    return offset;
}

float signOf(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

} // namespace

UI::Panel& UIReuseScrollView::panel() const
{
    UI::Panel* found = Owner().GetComponent<UI::Panel>();
    if (found == nullptr) {
        throw std::logic_error("A scroll view needs a panel on its object");
    }
    return *found;
}

void UIReuseScrollView::setBounds(const UI::Rect& bounds)
{
    // New bounds can leave the content outside the window; it is then pulled back at once and
    // loses its momentum.
    mBounds = bounds;
    RestrictWithinBounds(true);
}

bool UIReuseScrollView::canMoveHorizontally() const
{
    return movement == Movement::Horizontal || movement == Movement::Unrestricted
        || (movement == Movement::Custom && customMovement.x != 0);
}

bool UIReuseScrollView::canMoveVertically() const
{
    return movement == Movement::Vertical || movement == Movement::Unrestricted
        || (movement == Movement::Custom && customMovement.y != 0);
}

bool UIReuseScrollView::shouldMoveHorizontally() const
{
    return mBounds.Width() > panel().ClipSize().x;
}

bool UIReuseScrollView::shouldMoveVertically() const
{
    return mBounds.Height() > panel().ClipSize().y;
}

bool UIReuseScrollView::shouldMove() const
{
    if (!disableDragIfFits) {
        return true;
    }
    return (canMoveHorizontally() && shouldMoveHorizontally()) || (canMoveVertically() && shouldMoveVertically());
}

void UIReuseScrollView::setCurrentMomentum(Engine::Vector3 momentum)
{
    mMomentum = momentum;
    mShouldMove = true;
}

void UIReuseScrollView::Press(bool pressed)
{
    // Runs before the enabled check, so a touch on a disabled view also counts as activity and
    // cancels a running glide.
    StoreBrakerTimingLink->ResetTiming();
    m_forceMoveEnd = false;
    m_forceMoveFront = false;
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (pressed) {
        mMomentum = {};
        mScroll = 0;
        DisableSpring();
        // Decided at the press and then used by Drag during the gesture.
        mShouldMove = shouldMove();
        mPressed = mShouldMove;
        mDragStarted = false;
        return;
    }
    mPressed = false;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 p = transform.LocalPosition();
    transform.SetLocalPosition({std::round(p.x), std::round(p.y), std::round(p.z)});
    UI::Panel& clip = panel();
    const Engine::Vector2 o = clip.ClipOffset();
    clip.SetClipOffset({std::round(o.x), std::round(o.y)});
    // MomentumAndSpring is left out because LateUpdate springs it back. None snaps back at once,
    // and other effects start a spring.
    if (restrictWithinPanel && clip.Clips() && dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    }
    if (mDragStarted && onDragFinished) {
        onDragFinished();
    }
    mDragStarted = false;
}

void UIReuseScrollView::Drag(Engine::Vector2 delta)
{
    if (ScrollLock || !IsActiveAndEnabled() || !mShouldMove) {
        return;
    }
    if (!mDragStarted) {
        mDragStarted = true;
        if (smoothDragStart) {
            return;
        }
    }
    const Engine::Vector3 offset = reducedToMovement({delta.x, delta.y, 0});
    // The two lines add 0.67 of the boost: a delta of 20 with momentumAmount 35 boosts by 7 and
    // adds 4.69.
    const Engine::Vector3 boosted = mMomentum + scaled(offset, 0.01f * momentumAmount);
    mMomentum = mMomentum + scaled(minus(boosted, mMomentum), 0.67f);
    const bool spring = dragEffect == DragEffect::MomentumAndSpring;
    if (iOSDragEmulation && spring) {
        const UI::Rect w = window();
        const float cx = constrain(mBounds.xMin, mBounds.xMax, w.xMin, w.xMax);
        const float cy = constrain(mBounds.yMin, mBounds.yMax, w.yMin, w.yMax);
        // More than one unit outside the bounds, the content follows at half speed and keeps half
        // its momentum.
        if (cx * cx + cy * cy > 1) {
            MoveAbsolute(scaled(offset, 0.5f));
            mMomentum = scaled(mMomentum, 0.5f);
        } else {
            MoveAbsolute(offset);
        }
    } else {
        MoveAbsolute(offset);
    }
    // Without the spring effect the content is stopped at its edge during the drag, which also
    // clears the momentum just gathered.
    if (restrictWithinPanel && panel().Clips() && !spring) {
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
    }
}

void UIReuseScrollView::Scroll(float delta)
{
    if (!IsActiveAndEnabled() || !shouldMove()) {
        return;
    }
    DisableSpring();
    mShouldMove = true;
    if (signOf(mScroll) != signOf(delta)) {
        mScroll = 0;
    }
    mScroll += delta * scrollWheelFactor;
}

bool UIReuseScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical)
{
    const UI::Panel& clip = panel();
    if (!clip.Clips()) {
        return false;
    }
    const UI::Rect w = window();
    Engine::Vector3 constraint{horizontal ? constrain(mBounds.xMin, mBounds.xMax, w.xMin, w.xMax) : 0,
        vertical ? constrain(mBounds.yMin, mBounds.yMax, w.yMin, w.yMax) : 0, 0};
    // This is a squared length, so corrections up to about 0.32 units are ignored and the content
    // can rest.
    if (lengthSquared(constraint) <= 0.1f) {
        return false;
    }
    // The bounds are local, the move is in the parent's space.
    const Engine::Vector3 scale = GetTransform().LocalScale();
    constraint = {constraint.x * scale.x, constraint.y * scale.y, 0};
    if (instant) {
        MoveRelative({std::round(constraint.x), std::round(constraint.y), 0});
    } else {
        // Just the target is set here; stepSpring moves the content over the next frames.
        mSpringTarget = GetTransform().LocalPosition() + constraint;
    }
    mMomentum = {};
    mScroll = 0;
    return true;
}

// 0 is the left or top edge and 1 the right or bottom. With bounds from 0 to 1000, a window 400
// wide at 0, scale 1 and x = 0.5, the spare is 600, the window's left goes to 300 and the content
// moves by -300. Content that fits has no spare and is aligned to its left and top.
void UIReuseScrollView::SetDragAmount(float x, float y)
{
    const UI::Rect w = window();
    const float spareX = std::max(mBounds.Width() - w.Width(), 0.0f);
    const float spareY = std::max(mBounds.Height() - w.Height(), 0.0f);
    // The window moves to its new place, the content the other way.
    const float windowLeft = mBounds.xMin + x * spareX;
    const float windowTop = mBounds.yMax - y * spareY;
    const Engine::Vector3 scale = GetTransform().LocalScale();
    Engine::Vector3 move{0, 0, 0};
    if (canMoveHorizontally()) {
        move.x = -(windowLeft - w.xMin) * scale.x;
    }
    if (canMoveVertically()) {
        move.y = -(windowTop - w.yMax) * scale.y;
    }
    MoveRelative(move);
}

void UIReuseScrollView::ResetPosition()
{
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y);
}

void UIReuseScrollView::MoveRelative(Engine::Vector3 offset)
{
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + offset);
    UI::Panel& clip = panel();
    const Engine::Vector2 o = clip.ClipOffset();
    const Engine::Vector3 scale = transform.LocalScale();
    // The clip offset is in local units, so the move is divided by the scale: 30 at scale 2 shifts
    // it by -15. A zero scale leaves it unchanged.
    clip.SetClipOffset({o.x - (scale.x == 0 ? 0 : offset.x / scale.x), o.y - (scale.y == 0 ? 0 : offset.y / scale.y)});
}

void UIReuseScrollView::MoveAbsolute(Engine::Vector3 offset)
{
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vector3 scale = parent != nullptr ? parent->LossyScale() : Engine::Vector3{1, 1, 1};
    MoveRelative({scale.x == 0 ? 0 : offset.x / scale.x, scale.y == 0 ? 0 : offset.y / scale.y, 0});
}

void UIReuseScrollView::MoveHorEnd()
{
    if (CanForceMoveToEnd()) {
        m_forceMoveEnd = true;
        m_forceMoveFront = false;
    }
}

void UIReuseScrollView::MoveHorToFront()
{
    if (CanForceMoveToFront()) {
        m_forceMoveFront = true;
        m_forceMoveEnd = false;
    }
}

void UIReuseScrollView::MoveVerFront()
{
    // No distance check here: glideToFront drops the flag itself when less than the threshold is
    // left.
    m_forceMoveFront = true;
    m_forceMoveEnd = false;
}

bool UIReuseScrollView::CanForceMoveToEnd() const
{
    return mBounds.Width() + GetTransform().LocalPosition().x - panel().ClipSize().x > GlideThreshold;
}

bool UIReuseScrollView::CanForceMoveToFront() const
{
    return GetTransform().LocalPosition().x < -GlideThreshold;
}

void UIReuseScrollView::LateUpdate()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    // A glide takes the whole frame: momentum, scroll bars and spring wait until it ends.
    if (glideToFront() || glideToEnd()) {
        return;
    }
    fadeScrollBars(dt);
    if (mShouldMove && !mPressed) {
        const float wheel = mScroll * 0.05f;
        if (movement == Movement::Horizontal) {
            mMomentum.x -= wheel;
        } else if (movement == Movement::Vertical) {
            mMomentum.y -= wheel;
        } else if (movement == Movement::Unrestricted) {
            mMomentum.x -= wheel;
            mMomentum.y -= wheel;
        } else {
            mMomentum.x -= wheel * customMovement.x;
            mMomentum.y -= wheel * customMovement.y;
        }
        if (lengthSquared(mMomentum) > RestingMomentum * RestingMomentum) {
            mScroll -= mScroll * springShare(20, dt);
            MoveAbsolute(springDampen(mMomentum, 9, dt));
            if (restrictWithinPanel && panel().Clips()) {
                RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
            }
            // True once the momentum has died out or the bounds cancelled it, so a flick can
            // report its end on release and again here.
            if (lengthSquared(mMomentum) < RestingMomentum * RestingMomentum && onDragFinished) {
                onDragFinished();
            }
        } else {
            mScroll = 0;
            mMomentum = {};
        }
    } else {
        mScroll = 0;
        // The distance is thrown away: a held view follows the finger alone, but its momentum
        // fades, so resting before the release weakens the flick.
        springDampen(mMomentum, 9, dt);
    }
    // Comes last, so a spring started above moves in the same frame.
    stepSpring(dt);
}

bool UIReuseScrollView::glideToFront()
{
    if (!m_forceMoveFront) {
        return false;
    }
    const Engine::Vector3 p = GetTransform().LocalPosition();
    const bool horizontal = movement == Movement::Horizontal;
    if (horizontal ? p.x <= -GlideThreshold : p.y >= GlideThreshold) {
        MoveRelative(horizontal ? Engine::Vector3{GlideStep, 0, 0} : Engine::Vector3{0, -GlideStep, 0});
        restrictAfterMove();
        return true;
    }
    m_forceMoveFront = false;
    // Leaves a small wheel push in the direction of the glide: in LateUpdate a negative value
    // raises x and a positive one lowers y.
    endGlide(horizontal ? -1.0f : 1.0f);
    return false;
}

bool UIReuseScrollView::glideToEnd()
{
    if (!m_forceMoveEnd) {
        return false;
    }
    const float remaining = mBounds.Width() - panel().ClipSize().x + GetTransform().LocalPosition().x;
    if (remaining >= GlideThreshold) {
        MoveRelative({-GlideStep, 0, 0});
        restrictAfterMove();
        return true;
    }
    m_forceMoveEnd = false;
    endGlide(1.0f);
    return false;
}

void UIReuseScrollView::endGlide(float scroll)
{
    mPressed = false;
    mShouldMove = true;
    mScroll = scroll;
}

void UIReuseScrollView::restrictAfterMove()
{
    if (restrictWithinPanel && panel().Clips()) {
        RestrictWithinBounds(false);
    }
}

void UIReuseScrollView::fadeScrollBars(float dt)
{
    if (showScrollBars == ShowCondition::Always) {
        return;
    }
    const bool dragging
        = showScrollBars != ShowCondition::WhenDragging || mDragStarted || lengthSquared(mMomentum) > 0.01f * 0.01f;
    fadeScrollBar(horizontalScrollBar, dragging && shouldMoveHorizontally(), dt);
    fadeScrollBar(verticalScrollBar, dragging && shouldMoveVertically(), dt);
}

void UIReuseScrollView::fadeScrollBar(UI::Widget* bar, bool needed, float dt) const
{
    if (bar == nullptr) {
        return;
    }
    // Fades in within about a sixth of a second and out within a third.
    const float alpha = bar->Alpha() + (needed ? dt * 6 : -dt * 3);
    bar->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIReuseScrollView::stepSpring(float dt)
{
    if (!mSpringTarget) {
        return;
    }
    const Engine::Vector3 position = GetTransform().LocalPosition();
    const Engine::Vector3 left = minus(*mSpringTarget, position);
    Engine::Vector3 move = scaled(left, springShare(13, dt));
    // Within 0.1 units the content jumps onto the target and the spring ends; taking a share of
    // the rest each frame would just keep shrinking the gap.
    if (lengthSquared(minus(left, move)) < 0.01f) {
        move = left;
        mSpringTarget.reset();
    }
    MoveRelative(move);
}

Engine::Vector3 UIReuseScrollView::reducedToMovement(Engine::Vector3 offset) const
{
    switch (movement) {
    case Movement::Horizontal:
        return {offset.x, 0, 0};
    case Movement::Vertical:
        return {0, offset.y, 0};
    case Movement::Custom:
        return {offset.x * customMovement.x, offset.y * customMovement.y, 0};
    case Movement::Unrestricted:
        break;
    }
    return {offset.x, offset.y, 0};
}

// The clip rectangle in local units. Its offset follows the scrolling: centre 0, offset -200 and
// height 600 give y from -500 to 100.
UI::Rect UIReuseScrollView::window() const
{
    const UI::Panel& clip = panel();
    const Engine::Vector2 c = clip.ClipCenter();
    const Engine::Vector2 o = clip.ClipOffset();
    const Engine::Vector2 s = clip.ClipSize();
    return {c.x + o.x - s.x / 2, c.y + o.y - s.y / 2, c.x + o.x + s.x / 2, c.y + o.y + s.y / 2};
}

} // namespace QMViewController
