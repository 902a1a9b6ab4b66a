#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The battle tower's views in the town scene: the tower screen on "BattleTower", the arena beside it with its
// result panel, hidden until entered, and the key badge on the town panel's tower button. Runs after the town
// panels are built.
struct BattleTowerViews {
    static void RegisterTemplates();
    static void Build(Engine::Scene& scene);
};

} // namespace View
