/*
 * Hooks the widget toolkit into the engine loop with three callbacks: one routes touches, one
 * draws the shown widgets, one prepares the atlas pages of a coming scene. The drawer and the
 * preparer share one Painter, so the painter that prepares a scene is the one that later draws it.
 * The callbacks hold the router and the painter by shared pointer, which keeps them alive after
 * Install returns.
 */
#include "engine/ui/UISystem.h"

#include <memory>

#include "engine/EngineLoop.h"
#include "engine/Transform.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Widget.h"

namespace UI {
namespace {

void drawWidgets(Painter& painter, Platform::Canvas& canvas)
{
    painter.BeginFrame(canvas);
    const auto& shown = DrawOrder::Current().ShownWidgets();
    for (const Widget* widget : shown) {
        widget->AnnounceSprites(painter);
    }
    painter.LoadAnnounced();
    for (const Widget* widget : shown) {
        const Panel* panel = widget->GetPanel();
        if (panel != nullptr) {
            const Rect visible = panel->VisibleRect();
            // Nothing of the widget can show in an empty clip, so it is left out here, although
            // its sprites were announced above.
            if (visible.IsEmpty()) {
                continue;
            }
            painter.SetClip(visible);
        } else {
            painter.SetClip(Panel::WholeCanvas());
        }
        // A turned widget turns about its own position, where its pivot lies.
        const Engine::Transform& transform = widget->GetTransform();
        const float angle = transform.Angle();
        // An upright widget needs no pivot, so the position is looked up only for a turned one.
        const Engine::Vector3 pivot = angle != 0 ? transform.Position() : Engine::Vector3{};
        painter.SetTurn(angle, {pivot.x, pivot.y});
        widget->Draw(painter, widget->WorldRect(), widget->FinalAlpha());
    }
    painter.EndFrame();
}

} // namespace

void UISystem::Install(Engine::EngineLoop& loop)
{
    auto router = std::make_shared<TouchRouter>();
    loop.AddFrameService([router] { router->Route(); });
    auto painter = std::make_shared<Painter>();
    loop.AddDrawer([painter](Platform::Canvas& canvas) { drawWidgets(*painter, canvas); });
    // A scene about to show has its atlas pages decoded while the scene before it still shows.
    loop.AddScenePreparer([painter](const Engine::Scene& scene) {
        return [painter, ready = painter->PrepareScene(scene)] { return ready(); };
    });
}

} // namespace UI
