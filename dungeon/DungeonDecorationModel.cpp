/*
 * Sells and upgrades dungeon items for gems, working between the item table and the saved records.
 * Purchases take the index and price from a table row, while upgrades ask the item's tuner for the
 * values at its saved level. Gems live in CommonStatus, placement and levels in DungeonDecoStatus,
 * so the table is the one thing held here. It must be loaded before ItemCount or getData is
 * called, because both go straight through m_data.
 */
#include "dungeon/DungeonDecorationModel.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"

namespace Model {

void DungeonDecorationModel::loadDataFile()
{
    LoadTable(QMModel::DataFile::PackagedResources());
}

void DungeonDecorationModel::LoadTable(const QMModel::DataFile::ResourceLoader& loader)
{
    m_data = std::make_unique<DungeonDecoItemDataFile>(loader);
    m_data->prepare();
}

bool DungeonDecorationModel::isPurchased(const DungeonDecoItemData& row) const
{
    return DungeonDecoStatus::Instance().IsPlaced(static_cast<Items>(row.Index));
}

bool DungeonDecorationModel::canPurchaseItem(const DungeonDecoItemData& row) const
{
    return CommonStatus::Instance().MagicStone.Value() >= row.Price.Value();
}

bool DungeonDecorationModel::tryPurchaseItem(const DungeonDecoItemData& row)
{
    if (!canPurchaseItem(row)) {
        return false;
    }
    const auto item = static_cast<Items>(row.Index);
    DungeonDecoStatus& status = DungeonDecoStatus::Instance();
    // Checked before the gems are taken: an item number the record has not throws without charging.
    status.IsPlaced(item);
    CommonStatus::Instance().MagicStone.Sub(row.Price.Value());
    status.PlaceItem(item);
    // Comes last, so a view that reads the placement in its handler finds the item placed and the
    // gems gone.
    ItemPlaced(item);
    return true;
}

bool DungeonDecorationModel::HasMoreLevel(Items item) const
{
    return CommonHeader::Instance().GetDungeonDecoTuner(item).HasMoreLevel(DungeonDecoStatus::Instance().Level(item));
}

std::int32_t DungeonDecorationModel::GetEffect(Items item) const
{
    return CommonHeader::Instance().GetDungeonDecoTuner(item).GetEffect(DungeonDecoStatus::Instance().Level(item));
}

std::int32_t DungeonDecorationModel::GetUpgradePrice(Items item) const
{
    return CommonHeader::Instance().GetDungeonDecoTuner(item).GetPrice(DungeonDecoStatus::Instance().Level(item));
}

bool DungeonDecorationModel::tryUpgradeItem(Items item)
{
    if (!HasMoreLevel(item)) {
        return false;
    }
    // Read before Upgrade changes the saved level, since the price is looked up by that level.
    const std::int32_t price = GetUpgradePrice(item);
    CommonStatus& status = CommonStatus::Instance();
    if (status.MagicStone.Value() < price) {
        return false;
    }
    DungeonDecoStatus::Instance().Upgrade(item);
    status.MagicStone.Sub(price);
    return true;
}

} // namespace Model
