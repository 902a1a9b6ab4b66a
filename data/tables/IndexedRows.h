#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/model/DataFile.h"

namespace Model {

// The rows a table keeps by its index rule: a row is kept only when its index is the number of rows kept so far,
// so the rows a table delivers again after it restarts are dropped.
template <class Row> class IndexedRows {
public:
    bool IsNext(std::int32_t index) const { return index >= 0 && static_cast<std::size_t>(index) == m_rows.size(); }
    void Add(std::unique_ptr<Row> row) { m_rows.push_back(std::move(row)); }
    std::size_t Size() const { return m_rows.size(); }
    // A kept row; throws std::out_of_range past the kept rows.
    const Row& At(std::size_t i) const { return *m_rows.at(i); }

    // The row at index, moving the table there first when it is not kept yet. Throws std::out_of_range past the
    // table's end.
    Row& Get(QMModel::DataFile& table, std::int32_t index, const std::string& tableName)
    {
        if (index >= 0 && m_rows.size() <= static_cast<std::size_t>(index)) {
            table.gotoRow(index);
        }
        if (index < 0 || m_rows.size() <= static_cast<std::size_t>(index)) {
            throw std::out_of_range(tableName + " has no row " + std::to_string(index));
        }
        return *m_rows[static_cast<std::size_t>(index)];
    }

private:
    std::vector<std::unique_ptr<Row>> m_rows;
};

} // namespace Model
