/*
 * Fades the captain out of the field after a win, then starts its next walk from the house.
 */
#include "dungeon/view/SuperHeroStateWin.h"

#include "dungeon/BattleModel.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"

namespace View {

SuperHeroStateWin::SuperHeroStateWin()
    : SuperHeroState(WinState)
{
}

SuperHeroStateWin::SuperHeroStateWin(const SuperHeroState& previous)
    : SuperHeroState(WinState, previous)
{
}

void SuperHeroStateWin::Initialize()
{
    captain().SetAnimation("waiting", true);
    // Heals at once, so HP is already full during the fade, before the next state applies fresh
    // stats.
    m_curHP = std::make_unique<QMModel::SecValueInt64>(MaxHP());
    Model::BattleModel::Instance().SetCaptainInField(false);
}

void SuperHeroStateWin::Update()
{
    SuperHeroState::Update();
    if (fadeStep()) {
        captain().ChangeState(std::make_unique<SuperHeroStateGoingToPortal>(*this));
    }
}

} // namespace View
