#pragma once

namespace Engine {
class Scene;
}

namespace Shell {

// The town scene: the save manager first, so every record is loaded when the director and the views start,
// then the director (both outlive later scene loads), the sound manager, which plays the town's music by the
// saved setting as it starts, and the scene's toast line and black fade.
struct MainScene {
    static constexpr const char* SceneName = "MainScene";

    static void Build(Engine::Scene& scene);
};

} // namespace Shell
