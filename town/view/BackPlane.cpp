/*
 * Sizes and places the decoration plane behind the stores, and keeps a weak reference to the plane
 * that woke last, which Instance hands out.
 */
#include "town/view/BackPlane.h"

#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace View {
namespace {

Engine::WeakRef<BackPlane> s_instance;

} // namespace

BackPlane* BackPlane::Instance()
{
    return s_instance.Get();
}

void BackPlane::Awake()
{
    s_instance = Engine::WeakRef<BackPlane>(this);
}

void BackPlane::FitPlaneSize(UI::Widget* widget)
{
    // The widget is optional; the plane is placed and its guide line sized either way.
    if (widget != nullptr) {
        widget->SetWidth(static_cast<int>(Panel().ClipSize().x));
    }
    // Just above the stores' foot, so the items stand behind the buildings.
    const Engine::Vector3 at{0, ResolutionHelper::StorePositionY() + BackPlanedYPositionOffsetFromStorePosition, 0};
    GetTransform().SetLocalPosition(at);
    CellGuideLine->SetWidth(ResolutionHelper::BackDecoWidth);
    // The horizontal offset adds the stores' start, which the plane's own x of 0 leaves out.
    SetOffset({at.x + static_cast<float>(ResolutionHelper::StoreStartPositionX()), at.y, 0});
}

} // namespace View
