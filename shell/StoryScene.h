#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Shell {

// The story of a first run: three pages, each turned by a tap once its "next" hint shows, then the town. The
// back key skips to the town.
class StoryScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "StoryScene";
    static constexpr const char* TemplatePath = "Prefab/Scene/StoryScene";
    // How long a page stays before a tap may turn it.
    static constexpr float HintSeconds = 3.0f;

    static void Build(Engine::Scene& scene);

    Engine::GameObject* Story1 = nullptr;
    Engine::GameObject* Story2 = nullptr;
    Engine::GameObject* Story3 = nullptr;
    Engine::GameObject* Loading = nullptr;
    Engine::GameObject* NextLabel = nullptr;
    std::int32_t step = 0;
    bool canNext = false;
    bool loadingScene = false;

    // A tap anywhere on the story.
    void btnNext();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine hintWait();
    Engine::Routine loadTown();
    void goToTown();
};

} // namespace Shell
