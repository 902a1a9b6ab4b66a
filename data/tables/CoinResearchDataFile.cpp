/*
 * Reads a table whose rows each carry a level, a rate and the cells of 15 research items, and
 * splits every new row into one record per item. Both getters move the table only when the asked
 * rows are not kept yet; readRow then fills the lists of all items together, so a read for one
 * item also serves the others.
 */
#include "data/tables/CoinResearchDataFile.h"

#include <stdexcept>

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

// One research item's cells of a level.
struct ItemCells {
    std::int32_t effect;
    std::int32_t coin;
    std::int32_t gold;

    static const CellLayout<ItemCells>& Layout()
    {
        static const CellLayout<ItemCells> layout{&ItemCells::effect, &ItemCells::coin, &ItemCells::gold};
        return layout;
    }
};

// One level holds 2 + 15 * 3 = 47 numbers.
struct LevelCells {
    std::int32_t level;
    std::int32_t rate;
    std::array<ItemCells, CoinResearchDataFile::NumberOfItems> items;
};

const CellLayout<LevelCells>& layout()
{
    static const CellLayout<LevelCells> cells{&LevelCells::level, &LevelCells::rate, &LevelCells::items};
    return cells;
}

} // namespace

const std::vector<std::string>& CoinResearchDataFile::Columns()
{
    return layout().Columns();
}

CoinResearchDataFile::CoinResearchDataFile(ResourceLoader loader)
    : DataFile("Data/DungeonLab", false, std::move(loader))
{
}

IndexedRows<CoinResearchDataRow>& CoinResearchDataFile::items(std::int32_t item)
{
    // Checked here because operator[] of std::array does no range check of its own.
    if (item < 0 || item >= NumberOfItems) {
        throw std::out_of_range("Data/DungeonLab has no research item " + std::to_string(item));
    }
    return m_items[static_cast<std::size_t>(item)];
}

const IndexedRows<CoinResearchDataRow>& CoinResearchDataFile::GetList(std::int32_t item)
{
    IndexedRows<CoinResearchDataRow>& list = items(item);
    const std::int32_t rows = Length();
    // A list that is already complete skips the move. For an empty table 0 < 0 is false, so row -1
    // is never asked for.
    if (list.Size() < static_cast<std::size_t>(rows)) {
        gotoRow(rows - 1);
    }
    return list;
}

const CoinResearchDataRow& CoinResearchDataFile::GetData(std::int32_t item, std::int32_t idx)
{
    return items(item).Get(*this, idx, "Data/DungeonLab");
}

void CoinResearchDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const LevelCells cells = layout().Read(reader);
    const auto rate = static_cast<float>(cells.rate);
    for (std::size_t item = 0; item < m_items.size(); ++item) {
        const ItemCells& c = cells.items[item];
        // Each list applies the index rule for itself: with levels 0 to 4 kept, level 5 is added
        // and a repeated level 3 is ignored.
        if (m_items[item].IsNext(cells.level)) {
            m_items[item].Add(std::make_unique<CoinResearchDataRow>(rate, c.effect, c.coin, c.gold));
        }
    }
}

} // namespace Model
