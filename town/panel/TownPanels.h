#pragma once

namespace Engine {
class Scene;
}

namespace View {

class InGamePanel;

// Puts the four town panels over the town: the wallet with the decoration indicator (top left), the town's
// buttons (side column, top row, flip, edit complete), and the strip controls (build, scroll, lock).
// Returns the strip controls, for the town to hand them its strip.
InGamePanel& BuildTownPanels(Engine::Scene& scene);
// The panels' template and the town's popups; BuildTownPanels registers them too.
void RegisterTownPanels();

} // namespace View
