#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"

namespace Model {

// The display price of each product bought with real money, by product number.
class ProductPriceDataFile : public QMModel::DataFile {
public:
    explicit ProductPriceDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    const std::string& Price(std::int32_t product);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<std::string> m_rows;
};

} // namespace Model
