#pragma once

#include "heroes/link/IHeroPopupEffectsLink.h"

namespace View {

// The hero popups' effects, made by the dungeon's effect factory.
class PopupEffectFactory final : public IHeroPopupEffectsLink {
public:
    void PlayEffect(int effect, Engine::GameObject& at) override;
};

} // namespace View
