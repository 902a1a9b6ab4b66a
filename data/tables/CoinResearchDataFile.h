#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One level of one research item.
struct CoinResearchDataRow {
    CoinResearchDataRow(float rate, std::int32_t effect, std::int32_t coin, std::int32_t gold)
        : Rate(rate)
        , Effect(effect, 1)
        , Coin(coin, 1)
        , Gold(gold, 1)
    {
    }

    // Percent chance that the step to the next level succeeds; the same for every item of a level.
    const float Rate;
    const QMModel::SecValueInt32 Effect;
    // Coins and gold for the step to the next level.
    const QMModel::SecValueInt32 Coin;
    const QMModel::SecValueInt32 Gold;
};

// The coin laboratory's table: one row per level holding every research item's level.
class CoinResearchDataFile : public QMModel::DataFile {
public:
    static constexpr int NumberOfItems = 15;

    explicit CoinResearchDataFile(ResourceLoader loader = PackagedResources());

    // Every level of an item (the whole table is read first); throws std::out_of_range for an item outside
    // 0 .. 14.
    const IndexedRows<CoinResearchDataRow>& GetList(std::int32_t item);
    // Throws std::out_of_range for an item outside 0 .. 14 or a level past the table.
    const CoinResearchDataRow& GetData(std::int32_t item, std::int32_t idx);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<CoinResearchDataRow>& items(std::int32_t item);

    std::array<IndexedRows<CoinResearchDataRow>, NumberOfItems> m_items;
};

} // namespace Model
