#pragma once

#include "engine/Component.h"

namespace View {

// The gacha store's badge: shown while a chest can be drawn, asked every 0.6 s.
class GachaBadge final : public Engine::Component {
public:
    static constexpr float PollSeconds = 0.6f;

    Engine::GameObject* Badge = nullptr;

protected:
    void Update() override;

private:
    float m_waited = PollSeconds;
};

} // namespace View
