#pragma once

namespace Engine {
class Scene;
}

namespace Shell {

// The town scene: the save manager first, so every record is loaded when the director and the views start,
// then the director. Both outlive later scene loads.
struct MainScene {
    static constexpr const char* SceneName = "MainScene";

    static void Build(Engine::Scene& scene);
};

} // namespace Shell
