#pragma once

#include "framework/link/LinkSlot.h"

namespace Engine {
class GameObject;
}

namespace View {

// The dungeon's effects the hero popups play at their objects: the upgrade, rune and coin-research effects.
class IHeroPopupEffectsLink {
public:
    // The effect numbers the popups play.
    static constexpr int EffectUpgrade = 20;
    static constexpr int EffectUpgrade2 = 21;
    static constexpr int EffectRuneUpgrade = 29;
    static constexpr int EffectRuneUpgradeFake = 30;
    static constexpr int EffectCoinResearchFail = 51;
    static constexpr int EffectCoinResearchSuccess = 52;

    // The effect of that number made under `at`, at the effect's own position.
    virtual void PlayEffect(int effect, Engine::GameObject& at) = 0;

protected:
    ~IHeroPopupEffectsLink() = default;
};

class NullHeroPopupEffectsLink final : public IHeroPopupEffectsLink, QMModel::NullLink {
public:
    NullHeroPopupEffectsLink()
        : NullLink("The dungeon's effects")
    {
    }
    void PlayEffect(int, Engine::GameObject&) override { Absent(); }
};

inline QMModel::LinkSlot<IHeroPopupEffectsLink, NullHeroPopupEffectsLink> HeroPopupEffectsLink{
    "heroes.IHeroPopupEffectsLink"};

} // namespace View
