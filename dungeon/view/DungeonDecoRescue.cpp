/*
 * Asks the battle model for a single hero's rescue, then plays its sound and effect.
 */
#include "dungeon/view/DungeonDecoRescue.h"

#include "dungeon/BattleModel.h"

namespace View {

void DungeonDecoRescue::Act()
{
    Model::BattleModel::Instance().RescueHero(false);
    PlayHealSound();
    MakeEffectAtItem(Model::EffectType::Rescue);
}

} // namespace View
