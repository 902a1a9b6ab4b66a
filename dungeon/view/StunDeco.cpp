/*
 * Gives the timed item its interval, read from the common header, and its action, a non-touch stun
 * lasting Effect().
 */
#include "dungeon/view/StunDeco.h"

#include "data/CommonHeader.h"
#include "dungeon/BattleModel.h"

namespace View {

float StunDeco::Interval() const
{
    return Model::CommonHeader::Instance().DungenDecoStunTiming.Value();
}

void StunDeco::Act()
{
    Model::BattleModel::Instance().StunMonster(static_cast<float>(Effect()), false);
}

} // namespace View
