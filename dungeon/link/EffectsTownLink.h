#pragma once

#include "town/link/ITownEffectsLink.h"

namespace View {

// The town's link to the dungeon's effects.
class EffectsTownLink final : public Model::ITownEffectsLink {
public:
    void PlayTouchEffect(Engine::GameObject& background, Engine::Vector2 touch) override;
    void PlayFireworks(Engine::GameObject& anchor, Engine::Vector3 local) override;
};

} // namespace View
