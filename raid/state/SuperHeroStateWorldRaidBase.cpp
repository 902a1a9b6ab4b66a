/*
 * Builds a raid captain state on the stats of the state before it, with attack speed carried over
 * separately, and adds the coin research effect to the damage worked out by the base class.
 */
#include "raid/state/SuperHeroStateWorldRaidBase.h"

#include "data/CoinResearch.h"
#include "heroes/CoinResearchModel.h"

namespace View {

SuperHeroStateWorldRaidBase::SuperHeroStateWorldRaidBase()
    : SuperHeroState(0)
{
}

SuperHeroStateWorldRaidBase::SuperHeroStateWorldRaidBase(SuperHeroState& previous)
    : SuperHeroState(0, previous)
{
    m_attackSpeed = std::make_unique<QMModel::SecValueFloat>(previous.AttackSpeed());
}

void SuperHeroStateWorldRaidBase::ApplyStat()
{
    SuperHeroState::ApplyStat();
    // The bonus goes on top of the base result, so the base call has to come first; with no damage
    // value there is nothing to add to.
    if (m_damage) {
        m_damage->Accum(1, Model::CoinResearchModel::Instance().Effect(Model::CoinResearch::CaptainWeapon));
    }
}

} // namespace View
