/*
 * Maps product numbers to price texts, reading rows when a product is first asked for and keeping
 * them afterwards.
 */
#include "data/tables/ProductPriceDataFile.h"

#include <memory>

#include "data/tables/CellLayout.h"

namespace Model {
namespace {

struct PriceCells {
    std::int32_t product;
    std::string price;
    // For the table's authors; the game goes by number.
    std::string name;
};

const CellLayout<PriceCells>& layout()
{
    static const CellLayout<PriceCells> cells{&PriceCells::product, &PriceCells::price, &PriceCells::name};
    return cells;
}

} // namespace

ProductPriceDataFile::ProductPriceDataFile(ResourceLoader loader)
    : DataFile("Data/ProductPrices", false, std::move(loader))
{
}

const std::vector<std::string>& ProductPriceDataFile::Columns()
{
    return layout().Columns();
}

// Throws std::out_of_range for a negative product or one past the table.
const std::string& ProductPriceDataFile::Price(std::int32_t product)
{
    return m_rows.Get(*this, product, "Data/ProductPrices");
}

void ProductPriceDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    PriceCells c = layout().Read(reader);
    // The position in m_rows is the product number, so products have to be numbered from 0 without
    // gaps: after 0 and 1, a row for 3 is dropped.
    if (m_rows.IsNext(c.product)) {
        m_rows.Add(std::make_unique<std::string>(std::move(c.price)));
    }
}

} // namespace Model
