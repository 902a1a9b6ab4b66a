/*
 * Serves the decoration tables of the town planes with one shared reader; the derived classes
 * differ only in the path they pass. A lookup goes through m_rows, which moves the table if
 * needed, and readRow turns the cells into kept rows.
 */
#include "data/tables/DecorationDataFile.h"

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

struct DecorationCells {
    std::int32_t index;
    std::string nameKey;
    std::int32_t sellType;
    std::int32_t price;
    std::int32_t point;
    std::int32_t levelLimit;
    std::int32_t size;
    std::string skinName;
};

const CellLayout<DecorationCells>& layout()
{
    using C = DecorationCells;
    static const CellLayout<C> cells{
        &C::index, &C::nameKey, &C::sellType, &C::price, &C::point, &C::levelLimit, &C::size, &C::skinName};
    return cells;
}

} // namespace

const std::vector<std::string>& DecorationDataFile::Columns()
{
    return layout().Columns();
}

// The base class is initialised before m_path, so it must receive path as it is; moving it there
// would leave nothing for m_path, which names the table in lookup errors.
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
    DecorationCells c = layout().Read(reader);
    if (m_rows.IsNext(c.index)) {
        m_rows.Add(std::make_unique<DecorationDataRow>(
            c.index, std::move(c.nameKey), c.sellType, c.price, c.point, c.levelLimit, c.size, std::move(c.skinName)));
    }
}

} // namespace Model
