/*
 * Loads a table for each pairing of grade and level up front and answers lookups from that grid.
 * The constructor either fills the whole grid or throws.
 */
#include "data/tables/ValorkeepData.h"

#include <stdexcept>

namespace Model {

ValorkeepData::ValorkeepData(const StoreLevelLookup& storeLevels, QMModel::DataFile::ResourceLoader loader)
{
    for (std::int32_t grade = 0; grade < MaxStoreGrade; ++grade) {
        for (std::int32_t level = 0; level < MaxStoreLevel; ++level) {
            // The loader is copied, not moved, because later passes need it again.
            auto table = std::make_unique<ValorkeepDataFile>(grade, level, storeLevels, loader);
            table->prepare();
            if (table->Length() != NumberOfStoreTypes) {
                throw std::runtime_error("Number of store types is miss matched");
            }
            m_tables[static_cast<std::size_t>(grade)][static_cast<std::size_t>(level)] = std::move(table);
        }
    }
}

const ValorkeepDataRow& ValorkeepData::GetData(std::int32_t grade, std::int32_t level, std::int32_t type)
{
    try {
        // A negative number becomes a huge size_t, so at() throws for it too.
        return m_tables.at(static_cast<std::size_t>(grade)).at(static_cast<std::size_t>(level))->GetData(type);
    } catch (const std::exception&) {
        // Grade 5 at level 1 ends up at m_tables[1][1].
        return m_tables[1].at(static_cast<std::size_t>(level))->GetData(type);
    }
}

} // namespace Model
