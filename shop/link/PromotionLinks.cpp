/*
 * Passes the promotion calls of the town and the director on to the banners and popups. The banner
 * manager and the big popup are reached through Instance, which may be null, and each method
 * settles that case itself.
 */
#include "shop/link/PromotionLinks.h"

#include "platform/log/Log.h"
#include "shop/link/PackageViewsLink.h"
#include "shop/promotion/AdsBannerManager.h"
#include "shop/promotion/Banner.h"
#include "shop/promotion/InterstitialPopup.h"

namespace View {

void TownPromotionLink::ShowInGameBannerIfNeeded()
{
    if (AdsBannerManager* manager = AdsBannerManager::Instance()) {
        manager->ShowInGameBannerIfNeeded();
    }
}

void TownPromotionLink::ShowBanner(bool shown)
{
    if (shown) {
        Banner::Show();
    } else {
        Banner::Hide();
    }
}

bool ShellPromotionLink::BigBannerBackKey()
{
    // False tells the caller that there was no popup to close.
    InterstitialPopup* popup = InterstitialPopup::Instance();
    if (popup == nullptr) {
        return false;
    }
    popup->ClosePopup();
    return true;
}

bool ShellPromotionLink::PackagePopupsBackKey()
{
    return PackageViewsLink::BackKey();
}

void ShellPromotionLink::SetBannerTimings(const Shell::BannerTimings& timings)
{
    // Timings that come while there is no manager are logged and dropped; nothing here stores them
    // for a later one.
    if (AdsBannerManager* manager = AdsBannerManager::Instance()) {
        manager->SetTimings(timings);
    } else {
        Platform::Log::Warning("Promotions: the sign-in reply's timings came before the town: kept at none");
    }
}

} // namespace View
