/*
 * Looks up monster strength by level with a cache of one row: asking for the same level again
 * returns it without moving the table.
 */
#include "data/tables/MonsterDataFile.h"

#include <stdexcept>

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

const CellLayout<MonsterData>& layout()
{
    static const CellLayout<MonsterData> cells{&MonsterData::Level, &MonsterData::Damage, &MonsterData::HP};
    return cells;
}

} // namespace

const std::vector<std::string>& MonsterDataFile::Columns()
{
    return layout().Columns();
}

MonsterDataFile::MonsterDataFile(ResourceLoader loader)
    : DataFile("Data/Monster", false, std::move(loader))
{
}

// The returned reference points to the one cached row, so a later call for another level
// overwrites what it shows.
const MonsterData& MonsterDataFile::getData(std::int32_t level)
{
    if (m_current && m_current->Level == level) {
        return *m_current;
    }
    if (level < 0 || level >= Length()) {
        throw std::out_of_range("Data/Monster has no level " + std::to_string(level));
    }
    // Must exist before gotoRow, because readRow writes through this pointer.
    if (!m_current) {
        m_current = std::make_unique<MonsterData>();
    }
    gotoRow(level);
    return *m_current;
}

void MonsterDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    const MonsterData row = layout().Read(reader);
    if (isTrueRead) {
        *m_current = row;
    }
}

} // namespace Model
