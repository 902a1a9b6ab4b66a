/*
 * Looks up a product's display price by its number, building the table on first use.
 */
#include "shop/ProductPrices.h"

namespace Model {

void ProductPrices::loadDataFile()
{
    m_prices = std::make_unique<ProductPriceDataFile>();
}

std::string ProductPrices::Price(IAPProduct product)
{
    if (!m_prices) {
        loadDataFile();
    }
    return m_prices->Price(static_cast<std::int32_t>(product));
}

} // namespace Model
