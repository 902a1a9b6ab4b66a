/*
 * Hooks touch routing and widget drawing into the engine loop; the drawer paints the shown widgets
 * in draw order, each clipped to its panel.
 */
#include "platform/ui/UISystem.h"

#include <memory>

#include "platform/engine/EngineLoop.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Widget.h"

namespace UI {
namespace {

void drawWidgets(Painter& painter, SDL_Renderer& renderer)
{
    painter.BeginFrame(renderer);
    for (const Widget* widget : DrawOrder().ShownWidgets()) {
        const Panel* panel = widget->GetPanel();
        if (panel != nullptr) {
            const Rect visible = panel->VisibleRect();
            if (visible.IsEmpty()) {
                continue;
            }
            // Set for each widget, so none is drawn under the clip of the one before it.
            painter.SetClip(visible);
        } else {
            painter.SetClip(Panel::WholeCanvas());
        }
        widget->Draw(painter, widget->WorldRect(), widget->FinalAlpha());
    }
    painter.EndFrame();
}

} // namespace

void UISystem::Install(Engine::EngineLoop& loop)
{
    // The lambdas hold the shared pointers, so router and painter live as long as the loop keeps
    // its callbacks.
    auto router = std::make_shared<TouchRouter>();
    loop.AddFrameService([router] { router->Route(); });
    auto painter = std::make_shared<Painter>();
    loop.AddDrawer([painter](SDL_Renderer& renderer) { drawWidgets(*painter, renderer); });
}

} // namespace UI
