#pragma once

#include "data/tables/IndexedRows.h"
#include "data/tables/ValorkeepDataRow.h"
#include "framework/model/DataFile.h"

namespace Model {

// One store table: the rows of the 22 store classes at one store grade and hero level.
class ValorkeepDataFile : public QMModel::DataFile {
public:
    ValorkeepDataFile(std::int32_t grade, std::int32_t level, StoreLevelLookup storeLevels,
        ResourceLoader loader = PackagedResources());

    // "Data/Valorkeep", then level + 1 for the enhanced level, then "Plus" for the epic grade.
    static std::string Path(std::int32_t grade, std::int32_t level);

    // The row of a class; throws std::out_of_range past the table.
    const ValorkeepDataRow& GetData(std::int32_t index);

    const std::int32_t Grade;
    const std::int32_t Level;

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    const StoreLevelLookup m_storeLevels;
    IndexedRows<ValorkeepDataRow> m_rows;
};

} // namespace Model
