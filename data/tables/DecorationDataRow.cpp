/*
 * Builds one decoration record, holding sell type, price and point as SecValueInt32 and the other
 * numbers as plain integers.
 */
#include "data/tables/DecorationDataRow.h"

#include "data/tables/TableText.h"

namespace Model {

DecorationDataRow::DecorationDataRow(std::int32_t index, std::string nameKey, std::int32_t sellType, std::int32_t price,
    std::int32_t point, std::int32_t levelLimit, std::int32_t size, std::string skinName)
    : Index(index)
    , SellType(sellType, 1)
    , Price(price, 1)
    , Point(point, 1)
    , LevelLimit(levelLimit)
    , Size(size)
    , SkinName(std::move(skinName))
    , m_nameKey(std::move(nameKey))
{
}

// The key is looked up at each call, so a key given to SetName takes effect at the next call.
std::string DecorationDataRow::Name() const
{
    return TableText(m_nameKey);
}

void DecorationDataRow::Shaking()
{
    SellType.Shaking();
    Price.Shaking();
    Point.Shaking();
}

} // namespace Model
