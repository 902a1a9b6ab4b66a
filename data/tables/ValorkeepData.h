#pragma once

#include <array>
#include <memory>

#include "data/tables/ValorkeepDataFile.h"

namespace Model {

// The four store tables, by store grade (0 normal, 1 epic) and hero level (0 normal, 1 enhanced).
class ValorkeepData {
public:
    static constexpr std::int32_t MaxStoreLevel = 2;
    static constexpr std::int32_t MaxStoreGrade = 2;
    static constexpr std::int32_t NumberOfStoreTypes = 22;

    // Prepares the four tables; throws std::runtime_error("Number of store types is miss matched") unless each
    // has exactly one row per store class.
    explicit ValorkeepData(const StoreLevelLookup& storeLevels,
        QMModel::DataFile::ResourceLoader loader = QMModel::DataFile::PackagedResources());

    // The row of a class at a grade and level; a grade or class the tables lack falls back to the epic table of
    // that level, whose own errors propagate.
    const ValorkeepDataRow& GetData(std::int32_t grade, std::int32_t level, std::int32_t type);

private:
    std::array<std::array<std::unique_ptr<ValorkeepDataFile>, MaxStoreLevel>, MaxStoreGrade> m_tables;
};

} // namespace Model
