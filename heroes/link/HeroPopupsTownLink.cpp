/*
 * Turns the town's popup requests into calls on the popups' static openers, keeping no state of
 * its own.
 */
#include "heroes/link/HeroPopupsTownLink.h"

#include "heroes/popup/MaintainPopup.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "heroes/popup/SuperheroUpgrade.h"

namespace View {

void HeroPopupsTownLink::ShowStoreUpgradePopup(int storeType)
{
    // The town chooses the store type alone; the other two arguments are fixed for this route.
    StoreUpgradePopup::Show(storeType, 0, false);
}

void HeroPopupsTownLink::OpenMaintainPopup()
{
    MaintainPopup::Open();
}

void HeroPopupsTownLink::ShowSuperHeroUpgradePanel()
{
    SuperheroUpgrade::Open();
}

void HeroPopupsTownLink::OpenSClassStorePopup()
{
    SClassHeroUpgradePopup::Open();
}

} // namespace View
