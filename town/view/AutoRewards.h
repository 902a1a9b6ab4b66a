#pragma once

#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace View {

// The town's two reward buttons: the earnings while the game was away, shown while offline minutes wait to be
// paid, and the rewards the game server holds, shown while it says some wait. Each follows the rewards model
// every frame and hands its press to it, and shows what the model paid or granted in the reward popups.
class AutoRewards : public Engine::Component {
public:
    Engine::GameObject* AutoRewardButton = nullptr;
    Engine::GameObject* OfflineRewardButton = nullptr;

    static constexpr const char* ButtonsPath = "Prefab/Town/RewardButtons";

    // Registers the buttons' template and the reward popups'.
    static void RegisterTemplate();
    // Builds the buttons over the town, under every popup.
    static void Build(Engine::Scene& scene);

    void GetRewards();
    void ApplyOfflineReward();

protected:
    void Awake() override;
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

private:
    QMModel::Connection m_offlinePaid;
    QMModel::Connection m_rewardGranted;
};

} // namespace View
