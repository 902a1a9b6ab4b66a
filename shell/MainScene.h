#pragma once

namespace Engine {
class Scene;
}

namespace View {
class SoundManager;
}

namespace Shell {

// The town scene: the save manager first, so every record is loaded when the director and the views start,
// then the director (both outlive later scene loads), the sound manager, which plays the town's music by the
// saved setting as it starts, and the scene's toast line and black fade. The sound manager is handed back so that
// the town strip built after it can be handed to it.
struct MainScene {
    static constexpr const char* SceneName = "MainScene";
    // The title over the town while the town loads.
    static constexpr const char* TitleCoverPath = "Prefab/Scene/TitleBG";

    static View::SoundManager& Build(Engine::Scene& scene);
};

} // namespace Shell
