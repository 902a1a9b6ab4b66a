#pragma once

#include "engine/Component.h"
#include "raid/record/WorldRaid.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}
namespace QMViewController {
class QMButton;
}

namespace View {

// One raid's button on the entrance: open, closed (calculating, or the next to open) or holding a reward to claim.
class WorldRaidEntranceRaidButton final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidEntranceRaidButton";

    static void RegisterTemplate();

    Engine::GameObject* Enabled = nullptr;
    Engine::GameObject* Disabled = nullptr;
    Engine::GameObject* RewardButton = nullptr;
    Engine::GameObject* NameLabel = nullptr;
    Engine::GameObject* WillOpenNext = nullptr;
    Engine::GameObject* Calculating = nullptr;

    void SetType(Model::WorldRaid::Type type);
    Model::WorldRaid::Type Type() const { return m_type; }
    void ClearRewardRequest() { m_bRewardReq = false; }
    void UpdateState();
    void Closed(bool calculating);
    void Rewarding();
    void Opened();
    // Selects this raid on the entrance.
    void Button();
    // Fetches this raid's rewards and opens the claim with them, or refreshes the status when none come.
    void Reward();

protected:
    void Awake() override;

private:
    QMViewController::QMButton* m_select = nullptr;
    UI::Label* m_name = nullptr;
    Model::WorldRaid::Type m_type = Model::WorldRaid::Type::GREEN_DRAGON;
    bool m_bRewardReq = false;
};

} // namespace View
