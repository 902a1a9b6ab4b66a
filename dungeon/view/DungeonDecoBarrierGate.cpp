#include "dungeon/view/DungeonDecoBarrierGate.h"

#include "data/CommonHeader.h"
#include "dungeon/BattleViews.h"
#include "dungeon/EffectManager.h"
#include "framework/model/SecValueDice.h"

namespace View {

void DungeonDecoBarrierGate::Entrance(Model::IBattleHero& hero)
{
    if (!m_bActive || !QMModel::SecValueDice::Test(static_cast<float>(Effect()))) {
        return;
    }
    Model::BattleViews::SetBarrierDuration(hero, Model::CommonHeader::Instance().DungenDecoHeroBarrierDuration.Value());
    if (Engine::Transform* at = Model::BattleViews::HeroTransform(hero)) {
        EffectManager::MakeEffect(Model::EffectType::BarrierGate, 0, 0, 0, at);
    }
}

} // namespace View
