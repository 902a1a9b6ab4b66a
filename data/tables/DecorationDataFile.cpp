#include "data/tables/DecorationDataFile.h"

namespace Model {

DecorationDataFile::DecorationDataFile(std::string path, ResourceLoader loader)
    : DataFile(path, false, std::move(loader))
    , m_path(std::move(path))
{
}

DecorationDataRow& DecorationDataFile::getData(std::int32_t idx)
{
    return m_rows.Get(*this, idx, m_path);
}

void DecorationDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const std::int32_t index = reader.getInt();
    std::string nameKey = reader.getString();
    const std::int32_t sellType = reader.getInt();
    const std::int32_t price = reader.getInt();
    const std::int32_t point = reader.getInt();
    const std::int32_t levelLimit = reader.getInt();
    const std::int32_t size = reader.getInt();
    std::string skinName = reader.getString();
    if (m_rows.IsNext(index)) {
        m_rows.Add(std::make_unique<DecorationDataRow>(
            index, std::move(nameKey), sellType, price, point, levelLimit, size, std::move(skinName)));
    }
}

} // namespace Model
