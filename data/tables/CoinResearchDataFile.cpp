#include "data/tables/CoinResearchDataFile.h"

#include <stdexcept>

namespace Model {

CoinResearchDataFile::CoinResearchDataFile(ResourceLoader loader)
    : DataFile("Data/DungeonLab", false, std::move(loader))
{
}

IndexedRows<CoinResearchDataRow>& CoinResearchDataFile::items(std::int32_t item)
{
    if (item < 0 || item >= NumberOfItems) {
        throw std::out_of_range("Data/DungeonLab has no research item " + std::to_string(item));
    }
    return m_items[static_cast<std::size_t>(item)];
}

const IndexedRows<CoinResearchDataRow>& CoinResearchDataFile::GetList(std::int32_t item)
{
    IndexedRows<CoinResearchDataRow>& list = items(item);
    const std::int32_t rows = Length();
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
    const std::int32_t level = reader.getInt();
    const auto rate = static_cast<float>(reader.getInt());
    for (IndexedRows<CoinResearchDataRow>& list : m_items) {
        const std::int32_t effect = reader.getInt();
        const std::int32_t coin = reader.getInt();
        const std::int32_t gold = reader.getInt();
        if (list.IsNext(level)) {
            list.Add(std::make_unique<CoinResearchDataRow>(rate, effect, coin, gold));
        }
    }
}

} // namespace Model
