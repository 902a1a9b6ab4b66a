/*
 * Supplies the shrine's interval from the shared settings and its action, a cut in the living
 * monster's HP.
 */
#include "dungeon/view/DungeonDecoDevilShrine.h"

#include "data/CommonHeader.h"
#include "dungeon/BattleModel.h"

namespace View {

float DungeonDecoDevilShrine::Interval() const
{
    return Model::CommonHeader::Instance().DungenDecoDevilShrineTiming.Value();
}

void DungeonDecoDevilShrine::Act()
{
    Model::BattleModel& battle = Model::BattleModel::Instance();
    if (battle.isMonsterAlive()) {
        // The factor is what remains: an effect of 15 passes 0.85.
        battle.GetEnemy()->TranslateCurrentHP(1.0f - static_cast<float>(Effect()) / 100.0f);
    }
    MakeEffectAtItem(Model::EffectType::CaptainRevive);
}

} // namespace View
