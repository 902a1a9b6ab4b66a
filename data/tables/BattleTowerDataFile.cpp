#include "data/tables/BattleTowerDataFile.h"

namespace Model {

BattleTowerDataFile::BattleTowerDataFile(ResourceLoader loader)
    : DataFile("Data/Tower", false, std::move(loader))
{
    prepare();
}

const BattleTowerData& BattleTowerDataFile::GetData(std::int32_t row)
{
    return m_rows.Get(*this, row, "Data/Tower");
}

void BattleTowerDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    std::array<std::int32_t, BattleTowerData::Cells> cells{};
    for (std::int32_t& cell : cells) {
        cell = reader.getInt();
    }
    if (m_rows.IsNext(cells[0])) {
        m_rows.Add(std::make_unique<BattleTowerData>(cells));
    }
}

} // namespace Model
