#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/model/DataFile.h"

namespace Model {

// Monster strength at one level.
struct MonsterData {
    std::int32_t Level = 0;
    std::int32_t Damage = 0;
    std::int32_t HP = 0;
};

// The monster strength table, one row per level; only the row last asked for is kept.
class MonsterDataFile : public QMModel::DataFile {
public:
    explicit MonsterDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range for a level the table does not have.
    const MonsterData& getData(std::int32_t level);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::unique_ptr<MonsterData> m_current;
};

} // namespace Model
