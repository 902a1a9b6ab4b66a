#pragma once

namespace Engine {
class Scene;
}

namespace View {

// Dresses the battle field of a built scene: its looks, the town's portal and the field's gate, the captive
// citizen's cage, the top bar, the dungeon items, the damage panel and the drops. Each view hears the battle's
// notices once it starts.
struct BattleFieldViews {
    // The field's small templates with no view of their own: the portal and the gate, and the items' stands.
    static constexpr const char* VillagePortalPath = "Prefab/Field/VillagePortal";
    static constexpr const char* DungeonGatePath = "Prefab/Field/DungeonGate";
    static constexpr const char* ItemsPath = "Prefab/Field/DungeonItems";

    // Runs after BattleFieldScene::Build.
    static void Build(Engine::Scene& scene);
};

} // namespace View
