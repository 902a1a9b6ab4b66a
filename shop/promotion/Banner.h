#pragma once

#include <array>

#include "engine/Component.h"

namespace UI {
class Sprite;
class TweenAlpha;
} // namespace UI

namespace Engine {
class Transform;
}

namespace View {

// The cross-promotion strip that slides in over the management popups while they are open.
class Banner final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Banner/Banner";
    // Over the popups it accompanies.
    static constexpr int RenderOrder = 6000;
    static constexpr int NumberOfTitles = 3;

    static void RegisterTemplate();
    // Made under `parent`, an object of the town scene being built.
    static void Build(Engine::Transform& parent);
    static Banner* Instance() { return m_instance; }

    // Once the tutorial has finished: one of the first two titles, or three in Korean.
    static void Show();
    static void Hide();
    void TouchBanner();
    int Current() const { return m_type; }
    bool IsShown() const { return m_shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void show();
    void hide();

    static Banner* m_instance;

    std::array<Engine::GameObject*, NumberOfTitles> Banners{};
    UI::Sprite* Logo = nullptr;
    UI::TweenAlpha* Tween = nullptr;
    int m_type = 0;
    bool m_shown = false;
};

} // namespace View
