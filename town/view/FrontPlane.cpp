/*
 * Sizes and positions the front decoration strip, and keeps a weak reference to the plane that
 * woke last for Instance.
 */
#include "town/view/FrontPlane.h"

#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace View {
namespace {

Engine::WeakRef<FrontPlane> s_instance;

} // namespace

FrontPlane* FrontPlane::Instance()
{
    return s_instance.Get();
}

void FrontPlane::Awake()
{
    s_instance = Engine::WeakRef<FrontPlane>(this);
}

void FrontPlane::FitPlaneSize(UI::Widget* widget)
{
    // Along the foot of the town, in front of the road.
    if (widget != nullptr) {
        widget->SetHeight(ResolutionHelper::FrontDecoWidth);
    }
    // A clip area 600 high puts the plane at y = -600.
    const Engine::Vector3 at{0, -Panel().ClipSize().y, 0};
    GetTransform().SetLocalPosition(at);
    CellGuideLine->SetWidth(ResolutionHelper::FrontDecoWidth);
    // The offset repeats the plane's position, shifted sideways to the x where the stores start.
    SetOffset({at.x + static_cast<float>(ResolutionHelper::StoreStartPositionX()), at.y, 0});
}

} // namespace View
