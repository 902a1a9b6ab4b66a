#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class Scene;
}
namespace UI {
class TweenAlpha;
}

namespace Shell {

// The first scene: fixes the display settings, fades the logo in, loads the whole text table and moves on to
// the title.
class LogoScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "Logo";
    static constexpr const char* TemplatePath = "Prefab/Scene/LogoScene";
    // How long the logo stays once the texts are in.
    static constexpr float HoldSeconds = 1.5f;

    static void Build(Engine::Scene& scene);

    UI::TweenAlpha* tween = nullptr;
    bool isInit = false;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Routine loadTitle();
};

} // namespace Shell
