#include "data/tables/DungeonDecoItemDataFile.h"

#include "data/tables/TableText.h"

namespace Model {

DungeonDecoItemData::DungeonDecoItemData(
    std::int32_t index, std::string nameKey, std::int32_t price, std::string describeKey, std::string skin)
    : Index(index)
    , Price(price, 1)
    , Skin(std::move(skin))
    , m_nameKey(std::move(nameKey))
    , m_describeKey(std::move(describeKey))
{
}

std::string DungeonDecoItemData::Name() const
{
    return TableText(m_nameKey);
}

std::string DungeonDecoItemData::Describe() const
{
    return TableText(m_describeKey);
}

DungeonDecoItemDataFile::DungeonDecoItemDataFile(ResourceLoader loader)
    : DataFile("Data/Decoration_dungeon", false, std::move(loader))
{
}

const DungeonDecoItemData& DungeonDecoItemDataFile::getData(std::int32_t index)
{
    return m_rows.Get(*this, index, "Data/Decoration_dungeon");
}

void DungeonDecoItemDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const std::int32_t index = reader.getInt();
    std::string nameKey = reader.getString();
    const std::int32_t price = reader.getInt();
    std::string describeKey = reader.getString();
    std::string skin = reader.getString();
    if (m_rows.IsNext(index)) {
        m_rows.Add(std::make_unique<DungeonDecoItemData>(
            index, std::move(nameKey), price, std::move(describeKey), std::move(skin)));
    }
}

} // namespace Model
