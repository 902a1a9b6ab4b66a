#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/TouchListener.h"

namespace UI {
class Panel;
class Widget;
} // namespace UI

namespace QMViewController {

// The scroll view of the recycling lists: drags with momentum, springs back at the ends, a scroll lock, and
// forced glides to the front or the end. It moves its own object and shifts the clip offset of the clipping
// panel on that object the other way, so the window stays put. The content bounds come from the grid inside
// (UIReuseGrid), in this object's local space. Every press counts as player activity for the store-breaking
// clock, also while locked.
class UIReuseScrollView : public Engine::Component, public UI::TouchListener {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };
    enum class ShowCondition { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };

    bool ScrollLock = false;
    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35;
    UI::Widget* horizontalScrollBar = nullptr;
    UI::Widget* verticalScrollBar = nullptr;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    Engine::Vector2 customMovement{1, 0};
    Engine::Vector2 relativePositionOnReset{0, 0};
    // Called when the content comes to rest after a drag.
    std::function<void()> onDragFinished;

    // The clipping panel on this object; throws std::logic_error when there is none.
    UI::Panel& panel() const;
    const UI::Rect& bounds() const { return mBounds; }
    // Takes new content bounds and pulls the content inside them at once.
    void setBounds(const UI::Rect& bounds);

    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    virtual bool shouldMoveHorizontally() const;
    virtual bool shouldMoveVertically() const;
    virtual bool shouldMove() const;

    Engine::Vector3 currentMomentum() const { return mMomentum; }
    void setCurrentMomentum(Engine::Vector3 momentum);

    void Press(bool pressed);
    // `delta` is the touch's movement in widget space.
    void Drag(Engine::Vector2 delta);
    void Scroll(float delta);

    // Returns whether the content had to move.
    bool RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    void DisableSpring() { mSpringTarget.reset(); }
    // Puts the window at a relative place in the content: (0, 0) the left top, (1, 1) the right bottom.
    virtual void SetDragAmount(float x, float y);
    void ResetPosition();
    // `offset` in the parent's space.
    virtual void MoveRelative(Engine::Vector3 offset);
    // `offset` in widget space.
    void MoveAbsolute(Engine::Vector3 offset);

    void MoveHorEnd();
    void MoveHorToFront();
    void MoveVerFront();
    bool CanForceMoveToEnd() const;
    bool CanForceMoveToFront() const;

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Engine::Vector2 delta) override { Drag(delta); }

protected:
    void LateUpdate() override;

private:
    // Returns true when the glide moved the content this frame.
    bool glideToFront();
    bool glideToEnd();
    void endGlide(float scroll);
    void fadeScrollBars(float dt);
    void fadeScrollBar(UI::Widget* bar, bool needed, float dt) const;
    void stepSpring(float dt);
    void restrictAfterMove();
    Engine::Vector3 reducedToMovement(Engine::Vector3 offset) const;
    // The clip window in this object's local space.
    UI::Rect window() const;

    bool mPressed = false;
    Engine::Vector3 mMomentum;
    float mScroll = 0;
    UI::Rect mBounds;
    bool mShouldMove = false;
    bool mDragStarted = false;
    bool m_forceMoveEnd = false;
    bool m_forceMoveFront = false;
    // Where the spring-back is pulling the content (local position), while it is.
    std::optional<Engine::Vector3> mSpringTarget;
};

} // namespace QMViewController
