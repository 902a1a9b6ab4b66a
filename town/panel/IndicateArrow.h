#pragma once

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace View {

// A hint arrow that goes away for good once the player has scrolled the town.
class IndicateArrow : public Engine::Component {
public:
    Engine::Transform* ScrollView = nullptr;

protected:
    void LateUpdate() override;

private:
    bool isInit = false;
    Engine::Vector3 scrollPos;
};

} // namespace View
