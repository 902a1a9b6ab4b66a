#pragma once

#include <cstdint>

#include "data/text/ITranslatable.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace UI {
class Label;
class TweenAlpha;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class BeginnersMissionModel;

// The beginners' mission banner at the foot of the town, once the tutorial is over: the current step, its progress
// and reward, and the button that takes it. When the last step is taken the banner says so, fades out and is gone
// for good.
class BeginnersMissionViewController final : public Engine::Component, public Model::ITranslatable {
public:
    static constexpr const char* PrefabPath = "Prefab/UI/BeginnersMission";
    // The object whose alpha tween the town's fold and the store upgrade popup play.
    static constexpr const char* BannerName = "BeginnersMission";
    static constexpr float CompletionFadeDelay = 3;

    static void RegisterPrefab();
    // The banner of the town scene, on a panel over the town's controls.
    static void Build(Engine::Scene& scene);
    // Set while the banner is there to refresh.
    static BeginnersMissionViewController* Instance() { return m_instance; }

    UI::Label* Title = nullptr;
    UI::Label* Describe = nullptr;
    UI::Label* Progress = nullptr;
    UI::Label* RewardLabel = nullptr;
    QMViewController::QMButton* RewardButton = nullptr;
    UI::TweenAlpha* TweenAppear = nullptr;

    bool IsShown() const { return m_bIsShown; }
    void UpdateInformation(bool force);
    void GetReward();
    void Tick();
    void TweenFinished();
    void ApplyTranslate() override { UpdateInformation(true); }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void show();
    void fadeOut(float delay);
    void pointAtCaptainHouse(bool point);
    static void setScrollToFrontAlpha(float alpha);
    BeginnersMissionModel& model() const;

    static inline BeginnersMissionViewController* m_instance = nullptr;
    static inline std::int32_t s_nextTranslatorId = -300;

    Engine::GameObject* m_banner = nullptr;
    Engine::WeakRef<Engine::GameObject> m_hand;
    int stateAsIKnow = -1;
    int befProgress = -1;
    bool m_bIsShown = false;
    // The fade-out has begun: nothing refreshes any more.
    bool m_bFading = false;
    std::int32_t m_translatorId = 0;
};

} // namespace View
