#pragma once

#include "dungeon/link/BattleTownLink.h"
#include "dungeon/link/EffectsTownLink.h"
#include "heroes/link/HeroModelTownLink.h"
#include "heroes/link/HeroPopupsTownLink.h"

namespace App {

// The links the town owns, served by the heroes and the dungeon above it. The town's links to the shop, the
// coupons, the missions, the tutorial, the tower and the raid stay Null until those come.
class TownLinks {
public:
    TownLinks() = default;
    TownLinks(const TownLinks&) = delete;
    TownLinks& operator=(const TownLinks&) = delete;

private:
    Model::HeroModelTownLink m_heroes;
    View::HeroPopupsTownLink m_heroPopups;
    View::BattleTownLink m_battle;
    View::EffectsTownLink m_effects;
    QMModel::LinkUse<Model::ITownHeroesLink, Model::NullTownHeroesLink> m_heroesUse{Model::TownHeroesLink, m_heroes};
    QMModel::LinkUse<Model::ITownHeroPopupsLink, Model::NullTownHeroPopupsLink> m_heroPopupsUse{
        Model::TownHeroPopupsLink, m_heroPopups};
    QMModel::LinkUse<Model::ITownBattleLink, Model::NullTownBattleLink> m_battleUse{Model::TownBattleLink, m_battle};
    QMModel::LinkUse<Model::ITownEffectsLink, Model::NullTownEffectsLink> m_effectsUse{
        Model::TownEffectsLink, m_effects};
};

} // namespace App
