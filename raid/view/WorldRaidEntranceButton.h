#pragma once

#include <cstdint>

#include "engine/Component.h"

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

// The town's raid button: locked with its notice below the raid's floor, else open with the ticket count on a
// badge (no badge at 0). It settles under the town panel's raid button when the town starts.
class WorldRaidEntranceButton final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidEntranceButton";
    // The normal floor counter the raid opens at.
    static constexpr std::int32_t OpenFloor = 69;

    static void RegisterTemplate();

    Engine::GameObject* Tickets = nullptr;
    UI::Label* RemainTickets = nullptr;
    Engine::GameObject* Message = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void refresh();

    QMViewController::QMButton* m_button = nullptr;
    std::int64_t remainTicket = -1;
};

} // namespace View
