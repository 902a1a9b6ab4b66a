#pragma once

#include <string>
#include <vector>

#include "data/tables/BattleTowerData.h"
#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"

namespace Model {

// The tower floors, one row per floor the tower can reach; prepared when made.
class BattleTowerDataFile : public QMModel::DataFile {
public:
    explicit BattleTowerDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    const BattleTowerData& GetData(std::int32_t row);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<BattleTowerData> m_rows;
};

} // namespace Model
