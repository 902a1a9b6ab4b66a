#pragma once

#include "engine/Component.h"

namespace View {

// The unique hero's aura keeps its own size whatever the hero's scale: it undoes its parent's scale at start.
class UniqueHeroAura : public Engine::Component {
protected:
    void Start() override;
};

} // namespace View
