#pragma once

#include "engine/Component.h"

namespace Engine {
class Scene;
}
namespace UI {
class TweenPosition;
class BoxCollider;
} // namespace UI

namespace View {

// The suggestion to visit the shop after a kill too slow to raise the floor: it slides in once per load of the
// town scene, stays six seconds, then slides back and is gone. A tap, with nothing open above the town, opens the
// shop on a random tab.
class ShopSuggest final : public Engine::Component {
public:
    static constexpr float ShownSeconds = 6.0f;
    static constexpr float SlideDistance = 460.0f;

    static void RegisterTemplate();
    // Adds it to the town scene.
    static void Build(Engine::Scene& scene);

    static void Show();
    static bool CanShow();
    // No popup and no package view open.
    static bool CanShowShop();

    void Touch();
    void FinishTween();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void slideIn();

    Engine::GameObject* m_holder = nullptr;
    UI::TweenPosition* m_tween = nullptr;
    UI::BoxCollider* m_collider = nullptr;
    float m_spendTime = 0;
    bool m_appeared = false;
    bool m_shown = false;

    static inline bool wasShown = false;
    static inline ShopSuggest* sInstance = nullptr;
};

} // namespace View
