#pragma once

#include "shop/IAPProduct.h"

namespace Model {

// Every real-money buy of the shop, the package views and the event rows goes through Buy: the platform's store
// charges, and its answer grants the product (PurchaseModel.PurchaseResult). With no store to buy from the player
// is told so and nothing is granted.
class StoreCheckout {
public:
    // The text shown when the platform has no store.
    static constexpr const char* NotAvailableKey = "PurchaseNotAvailable";

    static void Buy(IAPProduct product);
};

} // namespace Model
