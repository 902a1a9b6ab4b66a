#pragma once

#include <vector>

#include "engine/Component.h"

namespace UI {
class Panel;
}

namespace QMViewController {

class FlexPlane;
class UIReuseScrollView;

// Sits on a scroll view's content and lays out the slotted planes laid over it, in order, late in each frame.
class FlexGrid : public Engine::Component {
public:
    enum class OrientType { Horizon = 0, Vertical = 1 };

    OrientType ScrollOrient = OrientType::Horizon;
    std::vector<FlexPlane*> FlexPlanes;

    // The nearest scroll view on this object or above it; throws std::logic_error when there is none.
    UIReuseScrollView& ScrollView();
    UI::Panel& Panel();

protected:
    void LateUpdate() override;

private:
    UIReuseScrollView* m_scrollView = nullptr;
    UI::Panel* m_panel = nullptr;
};

} // namespace QMViewController
