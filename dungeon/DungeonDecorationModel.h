#pragma once

#include <cstdint>
#include <memory>

#include "data/DungeonDecoStatus.h"
#include "data/tables/DungeonDecoItemDataFile.h"
#include "framework/link/Signal.h"
#include "framework/model/DataFile.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The dungeon items bought and upgraded with gems: their table, purchase and placement, and their levels, whose
// effects come from the balance constants' level tuners. Placement and levels are saved in DungeonDecoStatus.
class DungeonDecorationModel final : public QMModel::ModelBase<DungeonDecorationModel> {
public:
    using Items = DungeonDecoStatus::Items;

    void loadDataFile() override;
    void InitAsFirstPlay() override { }
    void LoadTable(const QMModel::DataFile::ResourceLoader& loader);

    std::int32_t ItemCount() { return m_data->Length(); }
    const DungeonDecoItemData& getData(std::int32_t index) { return m_data->getData(index); }

    bool isPurchased(const DungeonDecoItemData& row) const;
    bool canPurchaseItem(const DungeonDecoItemData& row) const;
    // Takes the price in gems and places the item; false and no change when gems are short. Whether it is placed
    // already is the shop page's question (isPurchased).
    bool tryPurchaseItem(const DungeonDecoItemData& row);

    // From the item's tuner at its saved level; an item without a tuner throws std::invalid_argument.
    bool HasMoreLevel(Items item) const;
    std::int32_t GetEffect(Items item) const;
    std::int32_t GetUpgradePrice(Items item) const;
    // False with no change at the top level or when gems are short.
    bool tryUpgradeItem(Items item);

    // An item was bought: its view reads its placement again.
    QMModel::Signal<Items> ItemPlaced;

private:
    std::unique_ptr<DungeonDecoItemDataFile> m_data;
};

} // namespace Model
