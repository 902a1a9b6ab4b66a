#pragma once

#include <memory>
#include <string>

#include "data/tables/ProductPriceDataFile.h"
#include "framework/model/ModelBase.h"
#include "shop/IAPProduct.h"

namespace Model {

// The display prices of the real-money products, from their table, read when first asked.
class ProductPrices final : public QMModel::ModelBase<ProductPrices> {
public:
    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    // Throws std::out_of_range for a product the table lacks.
    std::string Price(IAPProduct product);

private:
    std::unique_ptr<ProductPriceDataFile> m_prices;
};

} // namespace Model
