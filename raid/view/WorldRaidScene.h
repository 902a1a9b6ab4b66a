#pragma once

namespace Engine {
class Scene;
}

namespace View::WorldRaidScene {

// The raid's part of the town scene: the raid screen (hidden until entered) and the marks on the town's raid
// button. Build it after the town's panels.
void Build(Engine::Scene& scene);

} // namespace View::WorldRaidScene
