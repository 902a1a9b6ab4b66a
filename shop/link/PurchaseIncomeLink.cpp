/*
 * Answers the town's questions about gold and fame income by asking the shared purchase model each
 * time.
 */
#include "shop/link/PurchaseIncomeLink.h"

#include "shop/PurchaseModel.h"

namespace Model {

double PurchaseIncomeLink::GoldEarnPerSecond() const
{
    return PurchaseModel::Instance().GoldEarnPerSecond();
}

double PurchaseIncomeLink::FameEarnPerSecond() const
{
    return PurchaseModel::Instance().FameEarnPerSecond();
}

} // namespace Model
