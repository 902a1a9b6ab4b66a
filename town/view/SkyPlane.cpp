/*
 * Keeps the current sky plane in a weak reference and fits the plane to the window's width and the
 * sky's slot width.
 */
#include "town/view/SkyPlane.h"

#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace View {
namespace {

Engine::WeakRef<SkyPlane> s_instance;

} // namespace

SkyPlane* SkyPlane::Instance()
{
    return s_instance.Get();
}

void SkyPlane::Awake()
{
    s_instance = Engine::WeakRef<SkyPlane>(this);
}

void SkyPlane::FitPlaneSize(UI::Widget* widget)
{
    // Without a widget only the sizing is skipped; the slot width and the offset past the entrance
    // are still set.
    if (widget != nullptr) {
        widget->SetDimensions(static_cast<int>(Panel().ClipSize().x), SkyPlaneHeight);
    }
    const Engine::Vector3 at = GetTransform().LocalPosition();
    CellGuideLine->SetWidth(ResolutionHelper::SkyDecoWidth);
    SetOffset({at.x + static_cast<float>(ResolutionHelper::StoreStartPositionX()), at.y, 0});
}

} // namespace View
