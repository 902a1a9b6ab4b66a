/*
 * Follows a touch from press to release and calls the listeners on the object it pressed. HitTest
 * picks that object when the touch begins, and later movement goes to it even outside its bounds.
 * If nothing was hit, the whole touch goes to the unclaimed listeners until it ends. The members
 * describe one touch and are set afresh by began, which has to come before moved and ended.
 */
#include "engine/ui/TouchRouter.h"

#include <cmath>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchListener.h"
#include "engine/ui/UnclaimedTouchListener.h"
#include "platform/log/Guarded.h"

namespace UI {
namespace {

template <typename Call> void notify(Engine::GameObject* object, const char* event, Call&& call)
{
    if (object == nullptr) {
        return;
    }
    for (TouchListener* listener : object->GetComponents<TouchListener>()) {
        Engine::RunGuarded(event, [&] { call(*listener); });
    }
}

// Each clipping panel from the object up to the root must contain the point, so nested panels show
// just their overlap.
bool insidePanels(const Engine::GameObject& object, Engine::Vector2 point)
{
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const Panel* panel = t->Owner().GetComponent<Panel>();
        if (panel != nullptr && panel->Clips() && !panel->WorldClipRect().Contains(point)) {
            return false;
        }
    }
    return true;
}

} // namespace

Engine::GameObject* TouchRouter::HitTest(Engine::Vector2 worldPoint)
{
    const DrawOrder* order = nullptr;
    Engine::GameObject* best = nullptr;
    DrawOrder::Key bestKey{};
    for (BoxCollider* collider : Engine::FindObjectsOfType<BoxCollider>()) {
        if (!collider->IsEnabled() || !collider->WorldRect().Contains(worldPoint)
            || !insidePanels(collider->Owner(), worldPoint)) {
            continue;
        }
        // Fetched at the first candidate, so a point over no collider never asks for the draw
        // order.
        if (order == nullptr) {
            order = &DrawOrder::Current();
        }
        const DrawOrder::Key key = order->KeyOf(collider->Owner());
        // On equal keys the collider found first stays.
        if (best == nullptr || key > bestKey) {
            best = &collider->Owner();
            bestKey = key;
        }
    }
    return best;
}

void TouchRouter::Route()
{
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        const Engine::Vector2 point = CanvasToWorld(touch.position);
        switch (touch.phase) {
        case Engine::TouchPhase::Began:
            began(touch, point);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            if (m_unclaimed) {
                notifyUnclaimed(touch, point);
            } else {
                moved(point);
            }
            break;
        case Engine::TouchPhase::Ended:
            if (m_unclaimed) {
                notifyUnclaimed(touch, point);
                m_unclaimed = false;
            } else {
                ended(point);
            }
            break;
        }
    }
}

void TouchRouter::began(const Engine::Touch& touch, Engine::Vector2 point)
{
    Engine::GameObject* hit = HitTest(point);
    // Held weakly, because the object may be destroyed before the touch ends.
    m_pressed = Engine::WeakRef<Engine::GameObject>(hit);
    m_unclaimed = hit == nullptr;
    m_over = true;
    m_travel = 0;
    m_last = point;
    if (m_unclaimed) {
        notifyUnclaimed(touch, point);
        return;
    }
    notify(hit, "A press handler", [](TouchListener& l) { l.OnPress(true); });
}

void TouchRouter::moved(Engine::Vector2 point)
{
    Engine::GameObject* pressed = m_pressed.Get();
    // The pressed object is gone; the rest of the touch is dropped and does not pass to the
    // unclaimed listeners.
    if (pressed == nullptr) {
        return;
    }
    const Engine::Vector2 delta{point.x - m_last.x, point.y - m_last.y};
    m_last = point;
    if (delta.x == 0 && delta.y == 0) {
        return;
    }
    // Adds up the path, not the distance from the start: 25 out and 25 back make 50, over the
    // limit of 40, so no click follows.
    m_travel += std::hypot(delta.x, delta.y);
    notify(pressed, "A drag handler", [delta](TouchListener& l) { l.OnDrag(delta); });
    // Tested after OnDrag, so an object that its handler moves along with the finger is judged at
    // its new place.
    const bool over = HitTest(point) == pressed;
    if (over != m_over) {
        m_over = over;
        if (over) {
            notify(pressed, "A drag-over handler", [](TouchListener& l) { l.OnDragOver(); });
        } else {
            notify(pressed, "A drag-out handler", [](TouchListener& l) { l.OnDragOut(); });
        }
    }
}

void TouchRouter::ended(Engine::Vector2 point)
{
    // The release point may differ from the last one, so the final stretch is sent as a drag and
    // counts towards the travel before the click is decided.
    moved(point);
    Engine::GameObject* pressed = m_pressed.Get();
    // Cleared before the handlers run, so the press is already over for the router when they do.
    m_pressed = {};
    if (pressed == nullptr) {
        return;
    }
    notify(pressed, "A release handler", [](TouchListener& l) { l.OnPress(false); });
    // The hit is tested again because m_over changes only on movement, while the release handler
    // may have just moved, hidden or covered the object.
    if (m_over && m_travel <= ClickTravelLimit && HitTest(point) == pressed) {
        notify(pressed, "A click handler", [](TouchListener& l) { l.OnClick(); });
    }
}

void TouchRouter::notifyUnclaimed(const Engine::Touch& touch, Engine::Vector2 point) const
{
    for (UnclaimedTouchListener* listener : Engine::FindObjectsOfType<UnclaimedTouchListener>()) {
        // Disabled or inactive listeners are skipped here, unlike those in notify, which are
        // called in either state.
        if (listener->IsActiveAndEnabled()) {
            Engine::RunGuarded("An unclaimed-touch listener", [&] { listener->OnUnclaimedTouch(touch, point); });
        }
    }
}

} // namespace UI
