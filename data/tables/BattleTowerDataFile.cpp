/*
 * Reads tower floors into indexed rows through a layout made of one 22-cell array. GetData then
 * serves a floor from those rows, passing the table's name along.
 */
#include "data/tables/BattleTowerDataFile.h"

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

struct FloorCells {
    std::array<std::int32_t, BattleTowerData::Cells> cells;
};

const CellLayout<FloorCells>& layout()
{
    static const CellLayout<FloorCells> cells{&FloorCells::cells};
    return cells;
}

} // namespace

const std::vector<std::string>& BattleTowerDataFile::Columns()
{
    return layout().Columns();
}

BattleTowerDataFile::BattleTowerDataFile(ResourceLoader loader)
    : DataFile("Data/Tower", false, std::move(loader))
{
    // Called in the body, where m_rows exists and readRow already resolves to this class.
    prepare();
}

const BattleTowerData& BattleTowerDataFile::GetData(std::int32_t row)
{
    return m_rows.Get(*this, row, "Data/Tower");
}

void BattleTowerDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const std::array<std::int32_t, BattleTowerData::Cells> cells = layout().Read(reader).cells;
    // The first cell, the floor number, decides whether the row is added.
    if (m_rows.IsNext(cells[0])) {
        m_rows.Add(std::make_unique<BattleTowerData>(cells));
    }
}

} // namespace Model
