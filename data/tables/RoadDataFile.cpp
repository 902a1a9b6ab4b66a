/*
 * Loads road levels on demand. getData asks the base class for a row it has no data for, readRow
 * turns that row's cells into a RoadData in m_slots, and getData then returns a reference to it. A
 * filled slot is not replaced, and growing the vector moves only the pointers, so that reference
 * stays good for the life of the table object.
 */
#include "data/tables/RoadDataFile.h"

#include <stdexcept>

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

struct RoadCells {
    std::int32_t index;
    std::string name;
    std::int32_t price;
    std::int32_t speed;
    std::string skin;
    std::int32_t decorationScore;
};

const CellLayout<RoadCells>& layout()
{
    static const CellLayout<RoadCells> cells{&RoadCells::index, &RoadCells::name, &RoadCells::price, &RoadCells::speed,
        &RoadCells::skin, &RoadCells::decorationScore};
    return cells;
}

} // namespace

const std::vector<std::string>& RoadDataFile::Columns()
{
    return layout().Columns();
}

RoadDataFile::RoadDataFile(ResourceLoader loader)
    : DataFile("Data/Decoration_road", false, std::move(loader))
{
}

const RoadData& RoadDataFile::getData(std::int32_t idx)
{
    if (idx < 0) {
        throw std::out_of_range("Data/Decoration_road has no row " + std::to_string(idx));
    }
    const auto slot = static_cast<std::size_t>(idx);
    if (slot >= m_slots.size() || !m_slots[slot]) {
        gotoRow(idx);
    }
    // The slot is tested again because it alone shows whether the row was found; an index past the
    // last row is still missing here.
    if (slot >= m_slots.size() || !m_slots[slot]) {
        throw std::out_of_range("Data/Decoration_road has no row " + std::to_string(idx));
    }
    return *m_slots[slot];
}

void RoadDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    RoadCells c = layout().Read(reader);
    const std::int32_t index = c.index;
    // Slots grow one at a time: with 3 slots, index 3 appends, index 1 revisits and index 5 is
    // dropped.
    if (index < 0 || static_cast<std::size_t>(index) > m_slots.size()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot == m_slots.size()) {
        m_slots.emplace_back();
    }
    if (isTrueRead && !m_slots[slot]) {
        // The cell is an increase over the normal rate of 1: 25000 gives 1.25 and 0 gives 1.0.
        const float speedRate = static_cast<float>(c.speed) / 100000.0f + 1.0f;
        m_slots[slot]
            = std::make_unique<RoadData>(std::move(c.name), c.price, speedRate, std::move(c.skin), c.decorationScore);
    }
}

} // namespace Model
