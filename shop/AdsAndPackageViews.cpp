#include "shop/AdsAndPackageViews.h"

#include "shop/AdsManager.h"
#include "shop/ads/ActiveAds.h"
#include "shop/ads/AdvertScreen.h"
#include "shop/promotion/AdsBannerManager.h"
#include "shop/promotion/Banner.h"
#include "shop/promotion/InterstitialPopup.h"

namespace View {

void AdsAndPackageViews::RegisterTemplates()
{
    AdvertScreen::Register();
    InterstitialPopup::RegisterTemplate();
    Banner::RegisterTemplate();
    ActiveAds::RegisterTemplate();
}

void AdsAndPackageViews::Build(Engine::Scene& scene)
{
    AdsManager::Build(scene);
    AdsBannerManager::Build(scene);
    // The strip stands in the town from the start, hidden until a management popup opens.
    Banner::RegisterTemplate();
    Banner::Build();
    ActiveAds::RegisterTemplate();
    ActiveAds::Build();
}

} // namespace View
