#include "data/tables/MonsterDataFile.h"

#include <stdexcept>

namespace Model {

MonsterDataFile::MonsterDataFile(ResourceLoader loader)
    : DataFile("Data/Monster", false, std::move(loader))
{
}

const MonsterData& MonsterDataFile::getData(std::int32_t level)
{
    if (m_current && m_current->Level == level) {
        return *m_current;
    }
    if (level < 0 || level >= Length()) {
        throw std::out_of_range("Data/Monster has no level " + std::to_string(level));
    }
    if (!m_current) {
        m_current = std::make_unique<MonsterData>();
    }
    gotoRow(level);
    return *m_current;
}

void MonsterDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    MonsterData row;
    row.Level = reader.getInt();
    row.Damage = reader.getInt();
    row.HP = reader.getInt();
    if (isTrueRead) {
        *m_current = row;
    }
}

} // namespace Model
