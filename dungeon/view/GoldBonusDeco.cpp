/*
 * Counts field touches while the decoration is placed and pays a gold bonus each time the count
 * reaches the effect value, with coins shown at the item. Start connects the counter to the touch
 * signal.
 */
#include "dungeon/view/GoldBonusDeco.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/MonsterModel.h"
#include "heroes/CheckedMath.h"

namespace View {

void GoldBonusDeco::Start()
{
    DungeonDecoItem::Start();
    m_touches = Model::BattleFieldTouch::Instance().TouchCounted.Connect([this] { TouchGold(); });
}

void GoldBonusDeco::TouchGold()
{
    // The order matters: touches made while inactive are not counted. With an effect of 5, the
    // fifth touch pays and the count restarts.
    if (!m_bActive || ++m_curTouchCount < Effect()) {
        return;
    }
    m_curTouchCount = 0;
    const double gold = static_cast<double>(Model::CommonHeader::Instance().DungenDecoGoldBonus.Value())
        * static_cast<double>(Model::MonsterModel::Instance().GoldPerTouch());
    Model::CommonStatus::Instance().Gold.Add(Model::CheckedMath::Truncate(gold));
    for (int i = 0; i < CoinsShown; ++i) {
        MakeEffectAtItem(Model::EffectType::DropCoin);
    }
}

} // namespace View
