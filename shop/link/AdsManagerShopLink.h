#pragma once

#include "shop/link/IShopAdsLink.h"

namespace View {

// The shop popup's rewarded ads, played by the town's AdsManager.
class AdsManagerShopLink final : public Model::IShopAdsLink {
public:
    bool ShowAd(int kind, std::function<void(bool watched)> finished) override;
};

} // namespace View
