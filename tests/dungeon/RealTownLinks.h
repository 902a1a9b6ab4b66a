#pragma once

#include "dungeon/link/BattleTownLink.h"
#include "dungeon/link/EffectsTownLink.h"
#include "heroes/link/HeroModelTownLink.h"
#include "heroes/link/HeroPopupsTownLink.h"

namespace DungeonTest {

// The town's links to the dungeon's battle and effects, the real ones as the game installs them, for this
// object's lifetime.
class RealBattleLinks {
public:
    RealBattleLinks() = default;
    RealBattleLinks(const RealBattleLinks&) = delete;
    RealBattleLinks& operator=(const RealBattleLinks&) = delete;

private:
    View::BattleTownLink m_battle;
    View::EffectsTownLink m_effects;
    QMModel::LinkUse<Model::ITownBattleLink, Model::NullTownBattleLink> m_battleUse{Model::TownBattleLink, m_battle};
    QMModel::LinkUse<Model::ITownEffectsLink, Model::NullTownEffectsLink> m_effectsUse{
        Model::TownEffectsLink, m_effects};
};

// Those and the town's links to the hero model and the hero popups: every link of the town the game installs.
// The hero model's tables must be loaded first.
class RealTownLinks {
public:
    RealTownLinks() = default;
    RealTownLinks(const RealTownLinks&) = delete;
    RealTownLinks& operator=(const RealTownLinks&) = delete;

private:
    RealBattleLinks m_battle;
    Model::HeroModelTownLink m_heroes;
    View::HeroPopupsTownLink m_heroPopups;
    QMModel::LinkUse<Model::ITownHeroesLink, Model::NullTownHeroesLink> m_heroesUse{Model::TownHeroesLink, m_heroes};
    QMModel::LinkUse<Model::ITownHeroPopupsLink, Model::NullTownHeroPopupsLink> m_heroPopupsUse{
        Model::TownHeroPopupsLink, m_heroPopups};
};

} // namespace DungeonTest
