#pragma once

#include "shell/ResolutionHelper.h"

namespace Engine {
class Scene;
}

namespace View {

class TownStrip;

// Builds the town's views into the town scene: the scrolling strip with its background, the village front
// (gate, captain's house, gacha store, S-class store), the store cells' grid, the road, the three decoration planes,
// the village end and the walking citizens. The planes register with the decoration record late in the scene's first
// frame, which opens saving.
struct TownScene {
    static TownStrip& Build(Engine::Scene& scene);
    // The strip's templates: its cells, the walkers and the strip's own popups; Build registers them too.
    static void RegisterTemplates();
    // Where a store cell's door lies in its cell's store region.
    static constexpr float StoreEntranceX = ResolutionHelper::StoreWidth / 2.0f;
};

} // namespace View
