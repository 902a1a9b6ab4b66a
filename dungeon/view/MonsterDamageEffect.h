#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace View {

// The number a hit takes off the monster: it jumps up and to the right, falls back under its own weight and
// fades out.
class MonsterDamageEffect final : public Engine::Component {
public:
    static constexpr float LifeSeconds = 0.6f;
    static constexpr const char* Format = "{0:#,##0}";

    // A number under the monster, `height` above its feet.
    static void Show(Engine::Transform& monster, std::int64_t damage, float height);

    const Engine::Vector3& Motion() const { return m_motion; }

protected:
    void LateUpdate() override;

private:
    // Per frame, as the number is drawn each frame.
    Engine::Vector3 m_motion{0.3f * 10, 10, 0};
};

} // namespace View
