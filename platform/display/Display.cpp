/*
 * Runs a frame's drawers one after another on one canvas, each under its own guard.
 */
#include "platform/display/Display.h"

#include "platform/log/Guarded.h"

namespace Engine {

void Display::runDrawers(Platform::Canvas& canvas, const std::vector<Drawer>& drawers)
{
    for (const Drawer& drawer : drawers) {
        RunGuarded("A drawer", [&] { drawer(canvas); });
    }
}

} // namespace Engine
