/*
 * Connects the interfaces of the town, the heroes, the dungeon and the shell to the shop's popups.
 * The links hold no state: they call static methods or use static fields of ShopPopup.
 */
#include "shop/link/ShopPopupLinks.h"

#include "shop/HeroPieceModel.h"
#include "shop/view/GotchaStorePopup.h"
#include "shop/view/ShopPopup.h"
#include "shop/view/ShopSuggest.h"

namespace Model {

void GachaTownLink::OpenGachaShop()
{
    View::GotchaStorePopup::Open();
}

bool GachaTownLink::CanDrawChest() const
{
    return HeroPieceModel::Instance().CanGotcha();
}

bool GachaTownLink::IsShopOpen() const
{
    return View::ShopPopup::IsOpend;
}

void HeroShopPopupsLink::OpenShop(int tab, int item)
{
    // The item travels in a static field and not as an argument, so it has to be set before Show
    // runs.
    View::ShopPopup::InitialItem = item;
    View::ShopPopup::Show(tab);
}

void HeroShopPopupsLink::OpenPieceChest()
{
    View::GotchaStorePopup::Open();
}

bool HeroShopPopupsLink::IsPieceChestShowing() const
{
    return View::GotchaStorePopup::IsShowing();
}

void ShopSuggestLink::ShowShopSuggest()
{
    View::ShopSuggest::Show();
}

void ShellShopTabLink::SetShopInitialTab(int tab)
{
    // Only notes the tab; the shop is not opened here.
    View::ShopPopup::InitialTab = tab;
}

void ShopPopupTabsLink::RefreshGemTab()
{
    // Instance is checked on each call, so a refresh without a shop popup does nothing.
    if (View::ShopPopup::Instance != nullptr) {
        View::ShopPopup::Instance->RefreshGemTab();
    }
}

void ShopPopupTabsLink::RefreshGemBuffTab()
{
    if (View::ShopPopup::Instance != nullptr) {
        View::ShopPopup::Instance->RefreshGemBuffTab();
    }
}

} // namespace Model
