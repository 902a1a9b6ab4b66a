/*
 * Forwards the dungeon's ticket questions and drops to the static rules of WorldRaidModel, and
 * hands heroes made by skills to WorldRaidBattleModel, which steps and later destroys them with
 * its other fighters.
 */
#include "raid/battle/RaidDungeonLink.h"

#include "dungeon/view/HeroObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "raid/WorldRaidModel.h"
#include "raid/battle/WorldRaidBattleModel.h"

namespace Model {

bool RaidDungeonLink::CanGetRaidTicket() const
{
    return WorldRaidModel::CanGetTicket();
}

float RaidDungeonLink::RaidTicketRatio() const
{
    return WorldRaidModel::GetTicketRatio();
}

void RaidDungeonLink::GetRaidTicket(int quantity)
{
    WorldRaidModel::GetTicket(quantity);
}

void RaidDungeonLink::RaidAddHero(IBattleHero& hero)
{
    // The fight holds view objects, so another kind of IBattleHero is ignored.
    auto* object = dynamic_cast<View::HeroObject*>(&hero);
    if (object == nullptr) {
        return;
    }
    if (Skeletal::SkeletonAnimation* figure = object->HeroAnimation()) {
        figure->SetSortingLayer(SkeletonLayer);
    }
    WorldRaidBattleModel::Instance().AddHero(*object);
}

} // namespace Model
