/*
 * Loads dungeon items on demand and keeps them as long as the table object lives. A lookup that
 * misses moves the table, readRow turns the cells into an item, and the lookup then returns it or
 * throws. Items store text keys, which are resolved to text only when the name or description is
 * asked for.
 */
#include "data/tables/DungeonDecoItemDataFile.h"

#include "data/tables/CellLayout.h"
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

namespace {

struct DungeonItemCells {
    std::int32_t index;
    std::string nameKey;
    std::int32_t price;
    std::string describeKey;
    std::string skin;
};

// The pointers must stand in the order of the cells in a row, so a new column needs a struct
// member and its pointer at the matching place.
const CellLayout<DungeonItemCells>& layout()
{
    using C = DungeonItemCells;
    static const CellLayout<C> cells{&C::index, &C::nameKey, &C::price, &C::describeKey, &C::skin};
    return cells;
}

} // namespace

const std::vector<std::string>& DungeonDecoItemDataFile::Columns()
{
    return layout().Columns();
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
    // Not const, so that the strings can be moved into the item.
    DungeonItemCells c = layout().Read(reader);
    if (m_rows.IsNext(c.index)) {
        m_rows.Add(std::make_unique<DungeonDecoItemData>(
            c.index, std::move(c.nameKey), c.price, std::move(c.describeKey), std::move(c.skin)));
    }
}

} // namespace Model
