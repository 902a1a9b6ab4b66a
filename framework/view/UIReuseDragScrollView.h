#pragma once

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/TouchListener.h"

namespace QMViewController {

class UIReuseScrollView;

// Sits on a cell (with its collider) and hands the cell's presses and drags to the scroll view, so the list
// scrolls wherever it is touched. Without a view set it uses the nearest one above it.
class UIReuseDragScrollView : public Engine::Component, public UI::TouchListener {
public:
    UIReuseScrollView* scrollView() const { return m_scrollView.Get(); }
    // None keeps the old view and logs a warning; a view set here is kept from then on.
    void SetScrollView(UIReuseScrollView* view);

    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;

protected:
    void OnEnable() override;

private:
    // The view to forward to, while it and this cell are enabled and active.
    UIReuseScrollView* target();

    Engine::WeakRef<UIReuseScrollView> m_scrollView;
    bool mAutoFind = true;
};

} // namespace QMViewController
