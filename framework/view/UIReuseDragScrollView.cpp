/*
 * Forwards a cell's presses and drags to a weakly held scroll view, either set by hand or found by
 * walking up the parents on enable. Each event looks the view up again through target(), so a view
 * that is gone or disabled just drops the event.
 */
#include "framework/view/UIReuseDragScrollView.h"

#include "framework/view/UIReuseScrollView.h"
#include "engine/GameObject.h"
#include "platform/log/Log.h"

namespace QMViewController {

void UIReuseDragScrollView::SetScrollView(UIReuseScrollView* view)
{
    if (view == nullptr) {
        Platform::Log::Warning("scroll == null");
        return;
    }
    m_scrollView = Engine::WeakRef<UIReuseScrollView>(view);
    // Keeps a later enable from replacing this view while it exists.
    mAutoFind = false;
}

void UIReuseDragScrollView::OnEnable()
{
    // A cell can be moved under another list while it is pooled.
    if (mAutoFind || !m_scrollView) {
        for (const Engine::Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
            if (auto* view = t->Owner().GetComponent<UIReuseScrollView>()) {
                m_scrollView = Engine::WeakRef<UIReuseScrollView>(view);
                mAutoFind = true;
                break;
            }
        }
    }
}

UIReuseScrollView* UIReuseDragScrollView::target()
{
    UIReuseScrollView* view = m_scrollView.Get();
    if (view == nullptr || !IsActiveAndEnabled() || !view->IsActiveAndEnabled()) {
        return nullptr;
    }
    return view;
}

void UIReuseDragScrollView::OnPress(bool pressed)
{
    if (UIReuseScrollView* view = target()) {
        view->Press(pressed);
    }
}

void UIReuseDragScrollView::OnDrag(Engine::Vector2 delta)
{
    if (UIReuseScrollView* view = target()) {
        view->Drag(delta);
    }
}

} // namespace QMViewController
