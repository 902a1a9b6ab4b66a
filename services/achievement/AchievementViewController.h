#pragma once

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace View {

// The badge on the town panel's Feats button while some achievement's reward waits; with the panel's buttons
// folded away it shows on the flip button instead.
class AchievementViewController final : public Engine::Component {
public:
    static constexpr const char* NotiPath = "Prefab/UI/AchievementNoti";

    static void RegisterPrefab();
    static void Build(Engine::Scene& scene);

    Engine::GameObject* Noti() const { return m_noti.Get(); }
    Engine::GameObject* NotiForFlipped() const { return m_notiForFlipped.Get(); }

protected:
    void FixedUpdate() override;

private:
    // Puts the two badges on the panel's buttons once the panel is there.
    bool attach();

    Engine::WeakRef<Engine::GameObject> m_noti;
    Engine::WeakRef<Engine::GameObject> m_notiForFlipped;
};

} // namespace View
