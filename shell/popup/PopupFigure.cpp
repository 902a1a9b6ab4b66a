/*
 * Keeps one skeleton figure under a popup's guide in step with the wanted look. Stand reuses the
 * figure where it can and otherwise makes a new one; the weak reference reads null once the figure
 * has gone with its popup, and the other methods then do nothing or answer false.
 */
#include "shell/popup/PopupFigure.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "shell/view/WidgetKit.h"

namespace View {

bool PopupFigure::Stand(Engine::GameObject& guide, const Look& look, const Placement& placement)
{
    Skeletal::SkeletonAnimation* figure = Figure();
    if (figure != nullptr
        && (figure->Data()->Name() != look.skeleton || figure->GetTransform().Parent() != &guide.GetTransform())) {
        Remove();
        figure = nullptr;
    }
    try {
        if (figure == nullptr) {
            figure = &WidgetKit::Child(guide, "Figure").AddComponent<Skeletal::SkeletonAnimation>();
            // Stored before the skeleton is set, so that Remove in the catch block finds the
            // half-made figure if a later call throws.
            m_figure = Engine::WeakRef<Skeletal::SkeletonAnimation>(figure);
            figure->SetSkeleton(look.skeleton);
            figure->SetAnimation("waiting", true);
        }
        const std::string& skin = look.skin.empty() ? figure->Data()->DefaultSkin() : look.skin;
        // Asking again for the worn skin must not reset the pose of a running animation.
        if (figure->SkinName() != skin) {
            figure->SetSkin(skin);
            figure->SetToSetupPose();
        }
        figure->SetSortingLayer(placement.layer);
    } catch (const std::exception& e) {
        // The popup still tells what it tells without its figure.
        Platform::Log::Error("No popup figure " + look.skeleton + " in skin '" + look.skin + "': " + e.what());
        Remove();
        return false;
    }
    figure->SetSortingOrder(placement.order);
    // Facing right: a mirrored (negative) scale would turn it.
    figure->GetTransform().SetLocalScale({placement.scale, placement.scale, 1});
    return true;
}

void PopupFigure::Remove()
{
    if (Skeletal::SkeletonAnimation* figure = Figure()) {
        figure->Owner().Destroy();
    }
    // Cleared by hand, so that Figure is null from here on, whenever the object itself goes.
    m_figure = {};
}

void PopupFigure::SetShown(bool shown) const
{
    if (Skeletal::SkeletonAnimation* figure = Figure()) {
        figure->Owner().SetActive(shown);
    }
}

bool PopupFigure::IsShown() const
{
    const Skeletal::SkeletonAnimation* figure = Figure();
    return figure != nullptr && figure->Owner().ActiveSelf();
}

} // namespace View
