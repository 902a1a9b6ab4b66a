#pragma once

#include "dungeon/link/IDungeonShopLink.h"
#include "heroes/link/IHeroShopLink.h"
#include "shell/link/IShellShopTabLink.h"
#include "shop/link/IShopTabsLink.h"
#include "town/link/ITownShopLink.h"

namespace Model {

// The town's gacha store and its badge, and whether the shop is open.
class GachaTownLink final : public ITownShopLink {
public:
    void OpenGachaShop() override;
    bool CanDrawChest() const override;
    bool IsShopOpen() const override;
};

// The hero popups' and the decoration shop's ways into the shop and the gacha store.
class HeroShopPopupsLink final : public View::IHeroShopLink {
public:
    void OpenShop(int tab, int item) override;
    void OpenPieceChest() override;
    bool IsPieceChestShowing() const override;
};

// The slow kill's suggestion to visit the shop.
class ShopSuggestLink final : public IDungeonShopLink {
public:
    void ShowShopSuggest() override;
};

class ShellShopTabLink final : public Shell::IShellShopTabLink {
public:
    void SetShopInitialTab(int tab) override;
};

// The event boxes' redraw of the open shop.
class ShopPopupTabsLink final : public IShopTabsLink {
public:
    void RefreshGemTab() override;
    void RefreshGemBuffTab() override;
};

} // namespace Model
