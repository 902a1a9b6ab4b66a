#pragma once

#include <string>
#include <vector>

#include "data/tables/DecorationDataRow.h"
#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"

namespace Model {

// The decorations of one town plane, by item index.
class DecorationDataFile : public QMModel::DataFile {
public:
    // Throws std::out_of_range past the table.
    DecorationDataRow& getData(std::int32_t idx);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    DecorationDataFile(std::string path, ResourceLoader loader);
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    const std::string m_path;
    IndexedRows<DecorationDataRow> m_rows;
};

// The back plane, "Data/Decoration_back".
class DecorationBackDataFile final : public DecorationDataFile {
public:
    explicit DecorationBackDataFile(ResourceLoader loader = PackagedResources())
        : DecorationDataFile("Data/Decoration_back", std::move(loader))
    {
    }
};

// The front plane, "Data/Decoration_front".
class DecorationFrontDataFile final : public DecorationDataFile {
public:
    explicit DecorationFrontDataFile(ResourceLoader loader = PackagedResources())
        : DecorationDataFile("Data/Decoration_front", std::move(loader))
    {
    }
};

// The sky plane, "Data/Decoration_sky".
class DecorationSkyDataFile final : public DecorationDataFile {
public:
    explicit DecorationSkyDataFile(ResourceLoader loader = PackagedResources())
        : DecorationDataFile("Data/Decoration_sky", std::move(loader))
    {
    }
};

} // namespace Model
