#pragma once

namespace Engine {
class Scene;
}

namespace View {

// Dresses the battle field of a built scene: its looks, the town's portal and the field's gate, the captive
// citizen's cage, the top bar, the dungeon items, the damage panel and the drops; and connects the battle's
// calls to them (BattleViews, and the cage's DungeonHooks entry).
struct BattleFieldViews {
    // Runs after BattleFieldScene::Build.
    static void Build(Engine::Scene& scene);
    // The battle's calls into these views; each does nothing while its view is not there.
    static void InstallEntries();
};

} // namespace View
