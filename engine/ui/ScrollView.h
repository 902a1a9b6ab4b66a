#pragma once

#include <optional>

#include "engine/Component.h"
#include "platform/math/Vector2.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/TouchListener.h"

namespace UI {

class Panel;

// Lets the player drag the content of a clipping panel (on the same object) along one axis. Dragging moves
// the panel's object and shifts its clip offset the other way, so the window stays put while the content
// slides; the content is kept covering the window as far as it can (a shorter content stays at the start:
// left, or top). Touches reach it through its own collider or through DragScrollView on the content.
class ScrollView : public Engine::Component, public TouchListener {
public:
    enum class Movement { Horizontal, Vertical };

    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }

    // Moves the content by `offset` (in the panel's parent space) and the clip window the other way.
    void MoveRelative(Engine::Vector2 offset);
    // The rectangle of the widgets below the panel, in the panel's local space; none without widgets.
    std::optional<Rect> ContentBounds() const;
    void RestrictWithinBounds();

    void OnDrag(Engine::Vector2 delta) override;

private:
    Panel& panel() const;

    Movement m_movement = Movement::Horizontal;
};

// Forwards the drags of the object it sits on (a cell) to the scroll view above it.
class DragScrollView : public Engine::Component, public TouchListener {
public:
    void OnDrag(Engine::Vector2 delta) override;
};

} // namespace UI
