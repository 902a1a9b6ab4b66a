/*
 * Finds the scroll view by walking from this object up to the root, then keeps it and its panel,
 * so later calls skip the walk. LateUpdate passes false, so items already bound to their cell are
 * not drawn again.
 */
#include "framework/view/FlexGrid.h"

#include <stdexcept>

#include "framework/view/FlexPlane.h"
#include "framework/view/UIReuseScrollView.h"
#include "engine/GameObject.h"

namespace QMViewController {

UIReuseScrollView& FlexGrid::ScrollView()
{
    for (const Engine::Transform* t = &GetTransform(); m_scrollView == nullptr && t != nullptr; t = t->Parent()) {
        m_scrollView = t->Owner().GetComponent<UIReuseScrollView>();
    }
    if (m_scrollView == nullptr) {
        throw std::logic_error("A slotted grid needs a scroll view above it");
    }
    return *m_scrollView;
}

UI::Panel& FlexGrid::Panel()
{
    if (m_panel == nullptr) {
        m_panel = &ScrollView().panel();
    }
    return *m_panel;
}

void FlexGrid::LateUpdate()
{
    for (FlexPlane* plane : FlexPlanes) {
        plane->UpdatePlane(false);
    }
}

} // namespace QMViewController
