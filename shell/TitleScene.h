#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "shell/sound/ClipChannel.h"

namespace Engine {
class AsyncSceneLoad;
class GameObject;
class Scene;
} // namespace Engine
namespace UI {
class Label;
class TweenScale;
} // namespace UI

namespace Shell {

// The title: its art in the player's language, its music when switched on, the game-services sign-in, the
// next scene loading behind it until a tap lets it in, and its own quit box on the back key.
class TitleScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "TitleScene";
    static constexpr const char* TemplatePath = "Prefab/Scene/TitleScene";
    // From the end of the title's opening to the sign-in and the load.
    static constexpr float WaitBeforeLoad = 1.5f;
    // How far the next scene must have loaded before a tap may enter it.
    static constexpr float ReadyProgress = 0.8f;
    static constexpr const char* MusicClip = "Sound/title";
    static constexpr float MusicVolume = 0.3f;

    static void Build(Engine::Scene& scene);

    std::shared_ptr<Engine::AsyncSceneLoad> nextScene;
    Engine::GameObject* Loading = nullptr;
    Engine::GameObject* TouchMessage = nullptr;
    // The title's own tune, looped while the title shows.
    View::ClipChannel BGM{MusicClip};
    UI::TweenScale* tweenPopup = nullptr;
    Engine::GameObject* m_Popup = nullptr;
    UI::Label* PopupMessage = nullptr;
    bool m_bPopupShown = false;
    Engine::GameObject* TitleKor = nullptr;
    Engine::GameObject* TitleEn = nullptr;
    Engine::GameObject* TitleBG = nullptr;
    bool canNext = false;

    // The title's opening has shown its last part.
    void OnNextLabelShown();
    // A tap anywhere on the title.
    void BtnNext();
    // The quit box's buttons.
    void Exit();
    void Cancel();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine signInAndLoad();
    void onPopupTweenFinished();
};

} // namespace Shell
