/*
 * Reads one store table, picked by grade and level, into rows indexed by store type. A row that is
 * not next in order is dropped after parsing.
 */
#include "data/tables/ValorkeepDataFile.h"

namespace Model {

ValorkeepDataFile::ValorkeepDataFile(
    std::int32_t grade, std::int32_t level, StoreLevelLookup storeLevels, ResourceLoader loader)
    : DataFile(Path(grade, level), true, std::move(loader))
    , Grade(grade)
    , Level(level)
    , m_storeLevels(std::move(storeLevels))
{
}

std::string ValorkeepDataFile::Path(std::int32_t grade, std::int32_t level)
{
    // Grade 0 at level 0 gives "Data/Valorkeep"; grade 1 at level 1 gives "Data/Valorkeep2Plus".
    std::string path = "Data/Valorkeep";
    if (level > 0) {
        path += std::to_string(level + 1);
    }
    if (grade == 1) {
        path += "Plus";
    }
    return path;
}

const ValorkeepDataRow& ValorkeepDataFile::GetData(std::int32_t index)
{
    return m_rows.Get(*this, index, Path(Grade, Level));
}

void ValorkeepDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    auto row = std::make_unique<ValorkeepDataRow>(reader);
    if (!m_rows.IsNext(static_cast<std::int32_t>(row->StoreType))) {
        return;
    }
    // Completing comes before storing, so a grade letter that throws leaves no half-made row in
    // m_rows.
    row->Complete(Grade, Level, m_storeLevels);
    m_rows.Add(std::move(row));
}

} // namespace Model
