/*
 * Turns drags into movement of the panel's object, with the clip offset shifted back so the window
 * stays where it was. A drag is converted to the parent's space, reduced to the scroll axis,
 * applied by MoveRelative and then corrected by RestrictWithinBounds. The correction compares
 * content and window in the panel's local space, where the content keeps its place while the
 * window slides over it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace UI {
namespace {

void collectBounds(const Engine::Transform& node, const Panel& panel, std::optional<Rect>& bounds)
{
    for (const Widget* widget : node.Owner().GetComponents<Widget>()) {
        const Rect world = widget->WorldRect();
        const Engine::Vector3 a = WorldToLocal(panel.GetTransform(), {world.xMin, world.yMin, 0});
        const Engine::Vector3 b = WorldToLocal(panel.GetTransform(), {world.xMax, world.yMax, 0});
        // The corners are sorted again because a negative scale on the panel would swap them.
        const Rect local{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        bounds = bounds ? Rect{std::min(bounds->xMin, local.xMin), std::min(bounds->yMin, local.yMin),
                     std::max(bounds->xMax, local.xMax), std::max(bounds->yMax, local.yMax)}
                        : local;
    }
    for (const Engine::Transform* child : node.Children()) {
        collectBounds(*child, panel, bounds);
    }
}

// How far the window [w0, w1] must move to lie inside the content [c0, c1]; a content shorter than the
// window lines up with its low edge, or with its high edge when `fromEnd` is set.
float windowCorrection(float w0, float w1, float c0, float c1, bool fromEnd)
{
    // For a window 0 to 100, content 20 to 300 gives 20, content -300 to 80 gives -20, and content
    // 10 to 50 gives 10, or -50 with `fromEnd`.
    if (c1 - c0 <= w1 - w0) {
        return fromEnd ? c1 - w1 : c0 - w0;
    }
    if (w0 < c0) {
        return c0 - w0;
    }
    if (w1 > c1) {
        return c1 - w1;
    }
    return 0;
}

} // namespace

Panel& ScrollView::panel() const
{
    Panel* found = Owner().GetComponent<Panel>();
    if (found == nullptr) {
        throw std::logic_error("A scroll view needs a panel on its object");
    }
    return *found;
}

void ScrollView::MoveRelative(Engine::Vector2 offset)
{
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    position.x += offset.x;
    position.y += offset.y;
    transform.SetLocalPosition(position);
    Panel& p = panel();
    const Engine::Vector2 clip = p.ClipOffset();
    const Engine::Vector3 scale = transform.LocalScale();
    // The clip offset is in local units, so the move is divided by the local scale: at scale 2,
    // moving the object by 30 shifts the clip by -15, which cancels out on the canvas. A zero
    // scale leaves that axis of the clip alone instead of dividing by zero.
    p.SetClipOffset(
        {clip.x - (scale.x == 0 ? 0 : offset.x / scale.x), clip.y - (scale.y == 0 ? 0 : offset.y / scale.y)});
}

std::optional<Rect> ScrollView::ContentBounds() const
{
    std::optional<Rect> bounds;
    // Starting at the children leaves out widgets on the panel's own object, such as a background.
    for (const Engine::Transform* child : GetTransform().Children()) {
        collectBounds(*child, panel(), bounds);
    }
    return bounds;
}

void ScrollView::RestrictWithinBounds()
{
    const std::optional<Rect> content = ContentBounds();
    const Panel& p = panel();
    if (!content || !p.Clips()) {
        return;
    }
    const Engine::Vector2 c = p.ClipCenter();
    const Engine::Vector2 o = p.ClipOffset();
    const Engine::Vector2 s = p.ClipSize();
    const float wx0 = c.x + o.x - s.x / 2;
    const float wy0 = c.y + o.y - s.y / 2;
    // The window moves opposite to the content, so the content moves by the window's correction negated.
    Engine::Vector2 move{};
    if (m_movement == Movement::Horizontal) {
        move.x = -windowCorrection(wx0, wx0 + s.x, content->xMin, content->xMax, false);
    } else {
        // The high edge is the top, so short content in a vertical view settles there.
        move.y = -windowCorrection(wy0, wy0 + s.y, content->yMin, content->yMax, true);
    }
    const Engine::Vector3 scale = GetTransform().LocalScale();
    if (move.x != 0 || move.y != 0) {
        // The move was measured in local units, but MoveRelative expects the parent's, hence the
        // scaling.
        MoveRelative({move.x * scale.x, move.y * scale.y});
    }
}

void ScrollView::OnDrag(Engine::Vector2 delta)
{
    if (!IsEnabled()) {
        return;
    }
    const Engine::Transform* parent = GetTransform().Parent();
    // The parent's accumulated scale converts the drag into the space of the local position;
    // without a parent the two are the same.
    const Engine::Vector3 scale = parent != nullptr ? parent->LossyScale() : Engine::Vector3{1, 1, 1};
    Engine::Vector2 offset{scale.x == 0 ? 0 : delta.x / scale.x, scale.y == 0 ? 0 : delta.y / scale.y};
    if (m_movement == Movement::Horizontal) {
        offset.y = 0;
    } else {
        offset.x = 0;
    }
    MoveRelative(offset);
    // Runs after the move, so a drag past the end is pulled back within the same call.
    RestrictWithinBounds();
}

void DragScrollView::OnDrag(Engine::Vector2 delta)
{
    for (const Engine::Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (ScrollView* view = t->Owner().GetComponent<ScrollView>()) {
            // Only the nearest view above gets the drag; if it is disabled, the drag ends there
            // and does not reach an outer one.
            view->OnDrag(delta);
            return;
        }
    }
}

} // namespace UI
