/*
 * Gives a line of the dungeon tab its item, worked out from the list position, and reads whether
 * it is bought, its level and its next gain from the shared models at each call.
 */
#include "dungeon/purchase/PurchaseDungeonDecoCellData.h"

#include <cstdlib>

#include "data/CommonHeader.h"
#include "dungeon/DungeonDecorationModel.h"

namespace View {

// The row is held by reference and must outlive this object.
PurchaseDungeonDecoCellData::PurchaseDungeonDecoCellData(int listPosition, const Model::DungeonDecoItemData& row)
    : m_index(listPosition)
    , m_data(row)
{
    SetIndex(listPosition);
    if (const std::optional<std::string> key = UpgradeEffectKey(ItemType())) {
        m_upgradeEffect.emplace(*key);
    }
}

PurchaseDungeonDecoCellData::Items PurchaseDungeonDecoCellData::ItemType(int listPosition)
{
    // The collector is pulled to the front, so the rest move down by one: position 1 is item 0 and
    // position 5 is item 4.
    return listPosition == 0 ? Items::SoulstoneCollector : static_cast<Items>(listPosition - 1);
}

std::optional<std::string> PurchaseDungeonDecoCellData::UpgradeEffectKey(Items item)
{
    switch (item) {
    case Items::DupGate:
    case Items::BarrierGate:
    case Items::DevilShrine:
        return "DungeonDecoUp1";
    case Items::Turret1:
    case Items::Turret2:
    case Items::Turret3:
        return "DungeonDecoUp6";
    case Items::GoldBonus:
        return "DungeonDecoUp4";
    case Items::Stun:
        return "DungeonDecoUp3";
    case Items::Rescue:
    case Items::GrateRescue:
        return "DungeonDecoUp5";
    default:
        return std::nullopt;
    }
}

bool PurchaseDungeonDecoCellData::IsPurchased() const
{
    return Model::DungeonDecorationModel::Instance().isPurchased(m_data);
}

std::int32_t PurchaseDungeonDecoCellData::DecoLevel() const
{
    return Model::DungeonDecoStatus::Instance().Level(ItemType());
}

const QMModel::SecValueIntLevelTuner& PurchaseDungeonDecoCellData::LevelTuner() const
{
    return Model::CommonHeader::Instance().GetDungeonDecoTuner(ItemType());
}

std::string PurchaseDungeonDecoCellData::UpgradeEffectText()
{
    if (!m_upgradeEffect) {
        return {};
    }
    // The gain is the gap between two neighbouring levels, without its sign, as an effect may also
    // shrink: 30 at this level and 25 at the next give 5. Call it only while a next level exists.
    const std::int32_t level = DecoLevel();
    const QMModel::SecValueIntLevelTuner& tuner = LevelTuner();
    return m_upgradeEffect->Get(std::abs(tuner.GetEffect(level + 1) - tuner.GetEffect(level)));
}

} // namespace View
