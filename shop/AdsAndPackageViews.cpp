#include "shop/AdsAndPackageViews.h"

#include "shop/AdsManager.h"
#include "shop/ads/AdvertScreen.h"

namespace View {

void AdsAndPackageViews::RegisterTemplates()
{
    AdvertScreen::Register();
}

void AdsAndPackageViews::Build(Engine::Scene& scene)
{
    AdsManager::Build(scene);
}

} // namespace View
