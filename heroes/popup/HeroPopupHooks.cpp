/*
 * Wraps optional callbacks so that popups can call them without a test of their own; an unset one
 * is skipped, or answers false for ShopOpen.
 */
#include "heroes/popup/HeroPopupHooks.h"

namespace View {

void HeroPopupHooks::Shop(int tab, int item)
{
    if (OpenShop) {
        OpenShop(tab, item);
    }
}

bool HeroPopupHooks::ShopOpen()
{
    return IsShopOpen && IsShopOpen();
}

void HeroPopupHooks::Banner(bool shown)
{
    if (ShowBanner) {
        ShowBanner(shown);
    }
}

void HeroPopupHooks::Effect(int effect, Engine::GameObject* at)
{
    if (PlayEffect && at != nullptr) {
        PlayEffect(effect, *at);
    }
}

} // namespace View
