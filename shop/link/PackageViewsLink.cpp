/*
 * Turns the models' requests into calls on the package popups. Opening goes through each popup's
 * static Show, while closing and redrawing go through its Instance, and a null there makes the
 * call do nothing. The back key looks at the same instances in a fixed order.
 */
#include "shop/link/PackageViewsLink.h"

#include "shop/package/PackageListPopup.h"
#include "shop/package/PackagePopup.h"
#include "shop/package/PackageResultPopup.h"
#include "shop/package/PackageSetPopup.h"

namespace View {

void PackageViewsLink::ShowPackageResult(const Model::PackageModel::PackageDesc& desc, bool newPurchase)
{
    PackageResultPopup::Show(desc, newPurchase);
}

void PackageViewsLink::ShowSingleResult(Model::PackagePopupType type)
{
    PackageResultPopup::Show(type);
}

void PackageViewsLink::ClosePackagePopup()
{
    if (PackagePopup* popup = PackagePopup::Instance()) {
        popup->ClosePopup();
    }
}

void PackageViewsLink::UpdatePackageSetScreen()
{
    if (PackageSetPopup* popup = PackageSetPopup::Instance()) {
        popup->UpdateScreen();
    }
}

void PackageViewsLink::UpdatePackageList()
{
    if (PackageListPopup* popup = PackageListPopup::Instance()) {
        popup->UpdateAll();
    }
}

bool PackageViewsLink::IsPackageViewOpen() const
{
    // The package list does not count here: with the list alone open the answer is false, although
    // BackKey would close it.
    return PackagePopup::Instance() != nullptr || PackageSetPopup::Instance() != nullptr
        || PackageResultPopup::Instance() != nullptr;
}

void PackageViewsLink::ShowPackageOffer(int kind)
{
    PackagePopup::Show(kind);
}

void PackageViewsLink::ShowPackagePopup(Model::PackagePopupType type)
{
    PackagePopup::Show(type);
}

void PackageViewsLink::ShowPackageSetPopup(int set)
{
    PackageSetPopup::Show(set);
}

void PackageViewsLink::ShowPackageListPopup()
{
    PackageListPopup::Show();
}

bool PackageViewsLink::BackKey()
{
    // The array's order is the priority. With a result and an offer both open, one call closes the
    // result and leaves the offer for the next press.
    PackageViewBase* open[] = {PackageResultPopup::Instance(), PackagePopup::Instance(), PackageSetPopup::Instance(),
        PackageListPopup::Instance()};
    for (PackageViewBase* view : open) {
        if (view != nullptr) {
            view->ClosePopup();
            return true;
        }
    }
    return false;
}

void DungeonPackageOfferLink::ShowPackagePopup(int packageKind)
{
    // The number must be the value of a PackagePopupType. The cast also picks the overload, since
    // a plain int would ask for a ladder's offer.
    PackagePopup::Show(static_cast<Model::PackagePopupType>(packageKind));
}

} // namespace View
