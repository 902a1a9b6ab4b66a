#pragma once

#include "platform/math/Vector2.h"

namespace UI {

// Touch events of the object a touch pressed (the top-most one whose box collider holds the point). A
// component that implements this on that object receives them, whether it is enabled or not; each decides
// what a disabled state means. Per touch: OnPress(true); OnDrag while it moves, with OnDragOut when it leaves
// the object and OnDragOver when it comes back; then OnPress(false) and, when released over the object
// without having travelled far, OnClick.
class TouchListener {
public:
    virtual ~TouchListener() = default;

    virtual void OnPress(bool pressed) { (void)pressed; }
    virtual void OnClick() { }
    // The movement since the last event, in widget space (y up).
    virtual void OnDrag(Engine::Vector2 delta) { (void)delta; }
    virtual void OnDragOut() { }
    virtual void OnDragOver() { }
};

} // namespace UI
