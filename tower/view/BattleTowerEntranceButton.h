#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace QMViewController {
class QMButton;
}
namespace UI {
class Label;
}

namespace View {

// The town panel's tower button: locked, with its note, below the normal floor that opens the tower; then open,
// with the key count in a badge (hidden at no keys).
class BattleTowerEntranceButton final : public Engine::Component {
public:
    static constexpr const char* BadgePath = "Prefab/Town/BattleTowerKeyBadge";

    QMViewController::QMButton* m_button = nullptr;
    Engine::GameObject* Keys = nullptr;
    UI::Label* RemainKeys = nullptr;
    Engine::GameObject* Message = nullptr;

    static void RegisterTemplate();
    // The badge and the note on the town's tower button, and this component on it.
    static BattleTowerEntranceButton* Attach(Engine::GameObject& button);

    void Refresh();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::GameObject* m_badge = nullptr;
    std::int32_t remainKey = -1;
};

} // namespace View
