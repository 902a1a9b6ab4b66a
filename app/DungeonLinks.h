#pragma once

#include "dungeon/link/PopupEffectFactory.h"

namespace App {

// The dungeon's implementations of the links the layers below it own, installed for this object's lifetime.
class DungeonLinks {
public:
    DungeonLinks() = default;
    DungeonLinks(const DungeonLinks&) = delete;
    DungeonLinks& operator=(const DungeonLinks&) = delete;

private:
    View::PopupEffectFactory m_heroPopupEffects;
    QMModel::LinkUse<View::IHeroPopupEffectsLink, View::NullHeroPopupEffectsLink> m_heroPopupEffectsUse{
        View::HeroPopupEffectsLink, m_heroPopupEffects};
};

} // namespace App
