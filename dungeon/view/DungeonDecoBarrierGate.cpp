/*
 * Gives an entering hero a barrier of configured length when a roll on the item's effect succeeds.
 */
#include "dungeon/view/DungeonDecoBarrierGate.h"

#include "data/CommonHeader.h"
#include "dungeon/EffectManager.h"
#include "framework/model/SecValueDice.h"

namespace View {

void DungeonDecoBarrierGate::Entrance(IGateHero& hero)
{
    // An unplaced gate returns before any roll is made.
    if (!m_bActive || !QMModel::SecValueDice::Test(static_cast<float>(Effect()))) {
        return;
    }
    hero.SetBarrierDuration(Model::CommonHeader::Instance().DungenDecoHeroBarrierDuration.Value());
    EffectManager::MakeEffect(Model::EffectType::BarrierGate, 0, 0, 0, &hero.GateSpot());
}

} // namespace View
