#include "shop/AdsAndPackageViews.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include "shop/AdsManager.h"
#include "shop/ads/ActiveAds.h"
#include "shop/ads/AdvertScreen.h"
#include "shop/package/PackageButtons.h"
#include "shop/package/PackageListPopup.h"
#include "shop/package/PackagePopup.h"
#include "shop/package/PackageResultPopup.h"
#include "shop/package/PackageSetPopup.h"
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
    PackagePopup::RegisterTemplate();
    PackageResultPopup::RegisterTemplate();
    PackageSetPopup::RegisterTemplate();
    PackageListPopup::RegisterTemplate();
    PackageButtons::RegisterTemplate();
}

void AdsAndPackageViews::Build(Engine::Scene& scene)
{
    AdsManager::Build(scene);
    AdsBannerManager::Build(scene);
    // The strip, the timed offer and the package buttons stand in the town from the start; the strip and the offer
    // stay hidden until they are due.
    RegisterTemplates();
    Engine::Transform& views = scene.CreateObject(ObjectName).GetTransform();
    Banner::Build(views);
    ActiveAds::Build(views);
    PackageButtons::Build(views);
}

} // namespace View
