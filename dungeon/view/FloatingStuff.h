#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace View {

// Bobs its object up and down by 20 units every 1.5 s of wall-clock time, around where it stood at its first
// late step; every bobbing object of the scene moves in step.
class FloatingStuff : public Engine::Component {
public:
    static constexpr std::int64_t PeriodMilliseconds = 1500;
    static constexpr float Height = 20;

    // The rise above the remembered position at a wall-clock time.
    static float Offset(std::int64_t wallMilliseconds);

protected:
    void LateUpdate() override;

private:
    bool m_bIsInit = false;
    Engine::Vector3 InitPosition;
};

} // namespace View
