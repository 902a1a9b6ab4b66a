#pragma once

#include <functional>

#include "framework/link/LinkSlot.h"

namespace Model {

// What the shop's views need of the rewarded ads.
class IShopAdsLink {
public:
    // The ad kind of the shop's magic dust.
    static constexpr int MagicDust = 0;

    // Plays a rewarded ad of the kind; `finished` hears, on the main thread, whether it was watched to the end.
    // False, and no call, when no ad can be shown.
    virtual bool ShowAd(int kind, std::function<void(bool watched)> finished) = 0;

protected:
    ~IShopAdsLink() = default;
};

// No ads: none can be shown.
class NullShopAdsLink final : public IShopAdsLink, QMModel::NullLink {
public:
    NullShopAdsLink()
        : NullLink("The rewarded ads")
    {
    }
    bool ShowAd(int, std::function<void(bool)>) override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IShopAdsLink, NullShopAdsLink> ShopAdsLink{"shop.IShopAdsLink"};

} // namespace Model
