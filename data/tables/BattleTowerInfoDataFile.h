#pragma once

#include <string>
#include <vector>

#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// A tower floor that lets only some classes fight.
struct BattleTowerInfo {
    BattleTowerInfo(std::int32_t floor, std::vector<std::int32_t> heroLimit)
        : Floor(floor, 1)
        , HeroNumbers(static_cast<std::int32_t>(heroLimit.size()))
        , HeroLimit(std::move(heroLimit))
    {
    }

    // 1-based.
    const QMModel::SecValueInt32 Floor;
    const std::int32_t HeroNumbers;
    // The classes allowed; entries the row leaves out are 0.
    const std::vector<std::int32_t> HeroLimit;
};

// The tower floors with class limits; prepared when made.
class BattleTowerInfoDataFile : public QMModel::DataFile {
public:
    static constexpr int ClassCells = 10;

    explicit BattleTowerInfoDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    const BattleTowerInfo& GetData(std::int32_t row);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    // Throws std::runtime_error for a hero count outside 0 .. 10 or more classes than the count.
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<BattleTowerInfo> m_rows;
};

} // namespace Model
