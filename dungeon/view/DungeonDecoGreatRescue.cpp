/*
 * Asks the battle model for the rescue of all heroes, then plays its sound and effect.
 */
#include "dungeon/view/DungeonDecoGreatRescue.h"

#include "dungeon/BattleModel.h"

namespace View {

void DungeonDecoGreatRescue::Act()
{
    Model::BattleModel::Instance().RescueHero(true);
    PlayHealSound();
    MakeEffectAtItem(Model::EffectType::Rescue);
}

} // namespace View
