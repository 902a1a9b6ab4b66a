#pragma once

#include <cstdint>

#include "framework/model/PairSet.h"
#include "shop/IAPProduct.h"

namespace Model {

// The event boxes sold beside the gem packs and goods: three gem and three soul-stone boxes bought once each, and
// a gold and a fame box worth what 600 gems buy, bought any number of times. The bought marks are bits of
// CommonStatus.EventPackageStatus. Main thread only.
class EventPackageModel {
public:
    enum class Items : std::int32_t {
        Gem1 = 0,
        Gem2 = 1,
        Gem3 = 2,
        Soulstone1 = 3,
        Soulstone2 = 4,
        Soulstone3 = 5,
        GoldAs600Gem = 6,
        FameAs600Gem = 7,
        NumberOfItems = 8,
    };

    static EventPackageModel& Instance();

    bool IsConcernItem(IAPProduct product) const { return m_pairSet.Contains(product); }
    // Throw std::out_of_range for a value without a pair.
    IAPProduct GetCode(Items item) const { return m_pairSet.Find(item); }
    Items GetCode(IAPProduct product) const { return m_pairSet.Find(product); }

    bool IsPurchased(Items item) const;
    void SetPurchased(Items item);
    // False only once all three boxes of the kind are bought.
    bool RemainGems() const;
    bool RemainSoulstones() const;

    // The gold and fame boxes are sized from the town's income now. Another item throws std::out_of_range.
    std::int64_t Amount(Items item) const;
    // The struck-through amount beside a once-only box; items above Soulstone3 throw std::out_of_range.
    std::int64_t OriginAmount(Items item) const;

    // Grants a bought box; a product other than the eight throws std::out_of_range before anything changes.
    void ApplyProduct(IAPProduct product);

private:
    EventPackageModel();

    QMModel::PairSet<Items, IAPProduct> m_pairSet;
};

} // namespace Model
