#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the shop's views and the ads: the gacha chests from the gacha store, whether the shop is
// open, and the promotions around the panel's buttons. The income estimates are the purchases' (ITownIncomeLink).
class ITownShopLink {
public:
    virtual void OpenGachaShop() = 0;
    virtual bool IsShopOpen() const = 0;
    // Before most control-panel buttons: an in-game promotion when one is due.
    virtual void ShowInGameBannerIfNeeded() = 0;
    // The cross-promotion strip under the management popups, in (true) or out (false).
    virtual void ShowBanner(bool shown) = 0;

protected:
    ~ITownShopLink() = default;
};

// No shop: nothing to open, no promotion.
class NullTownShopLink final : public ITownShopLink, QMModel::NullLink {
public:
    NullTownShopLink()
        : NullLink("The shop")
    {
    }
    void OpenGachaShop() override { Absent(); }
    bool IsShopOpen() const override
    {
        Absent();
        return false;
    }
    void ShowInGameBannerIfNeeded() override { Absent(); }
    void ShowBanner(bool) override { Absent(); }
};

inline QMModel::LinkSlot<ITownShopLink, NullTownShopLink> TownShopLink{"town.ITownShopLink"};

} // namespace Model
