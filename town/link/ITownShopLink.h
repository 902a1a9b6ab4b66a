#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the shop, the packages and the ads: the estimated income that offline minutes pay, the
// gacha chests from the gacha store, whether the shop is open, and the promotions around the panel's buttons.
class ITownShopLink {
public:
    virtual double GoldEarnPerSecond() const = 0;
    virtual double FameEarnPerSecond() const = 0;
    virtual void OpenGachaShop() = 0;
    virtual bool IsShopOpen() const = 0;
    // Before most control-panel buttons: an in-game promotion when one is due.
    virtual void ShowInGameBannerIfNeeded() = 0;
    // The cross-promotion strip under the management popups, in (true) or out (false).
    virtual void ShowBanner(bool shown) = 0;

protected:
    ~ITownShopLink() = default;
};

// No shop: no income while away, nothing to open, no promotion.
class NullTownShopLink final : public ITownShopLink, QMModel::NullLink {
public:
    NullTownShopLink()
        : NullLink("The shop")
    {
    }
    double GoldEarnPerSecond() const override
    {
        Absent();
        return 0.0;
    }
    double FameEarnPerSecond() const override
    {
        Absent();
        return 0.0;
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
