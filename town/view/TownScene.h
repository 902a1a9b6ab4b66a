#pragma once

namespace Engine {
class Scene;
}

namespace View {

// Builds the town's views into the town scene: the scrolling strip with its background, the village front
// (gate, captain's house, gacha store), one store cell per land, the road, the three decoration planes, the
// village end and the walking citizens. The planes register with the decoration record late in the scene's
// first frame, which opens saving.
struct TownScene {
    static void Build(Engine::Scene& scene);
};

} // namespace View
