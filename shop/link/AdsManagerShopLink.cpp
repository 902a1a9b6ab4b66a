#include "shop/link/AdsManagerShopLink.h"

#include <utility>

#include "shop/AdsManager.h"

namespace View {

bool AdsManagerShopLink::ShowAd(int kind, std::function<void(bool watched)> finished)
{
    // Only the dust has an ad of its own; any other kind takes whichever video is ready.
    const Model::ADProducts product = kind == MagicDust ? Model::ADProducts::MagicDust : Model::ADProducts::DontCare;
    return AdsManager::ShowAd(product, std::move(finished));
}

} // namespace View
