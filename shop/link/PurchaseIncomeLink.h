#pragma once

#include "town/link/ITownIncomeLink.h"

namespace Model {

// The town's income estimates, from the purchase model.
class PurchaseIncomeLink final : public ITownIncomeLink {
public:
    double GoldEarnPerSecond() const override;
    double FameEarnPerSecond() const override;
};

} // namespace Model
