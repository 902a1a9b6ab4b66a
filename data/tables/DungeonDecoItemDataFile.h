#pragma once

#include <string>
#include <vector>

#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One dungeon item, by item number.
class DungeonDecoItemData {
public:
    DungeonDecoItemData(
        std::int32_t index, std::string nameKey, std::int32_t price, std::string describeKey, std::string skin);

    std::string Name() const;
    std::string Describe() const;

    const std::int32_t Index;
    // Gems.
    const QMModel::SecValueInt32 Price;
    const std::string Skin;

private:
    const std::string m_nameKey;
    const std::string m_describeKey;
};

// The dungeon items.
class DungeonDecoItemDataFile : public QMModel::DataFile {
public:
    explicit DungeonDecoItemDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    const DungeonDecoItemData& getData(std::int32_t index);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<DungeonDecoItemData> m_rows;
};

} // namespace Model
