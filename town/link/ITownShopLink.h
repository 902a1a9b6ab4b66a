#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the shop's views: the gacha store and its badge, and whether the shop is open. The
// promotions are ITownPromotionLink's, the income estimates the purchases' (ITownIncomeLink).
class ITownShopLink {
public:
    virtual void OpenGachaShop() = 0;
    // Whether a chest can be drawn now: the gacha store's badge.
    virtual bool CanDrawChest() const = 0;
    virtual bool IsShopOpen() const = 0;

protected:
    ~ITownShopLink() = default;
};

// No shop: nothing to open.
class NullTownShopLink final : public ITownShopLink, QMModel::NullLink {
public:
    NullTownShopLink()
        : NullLink("The shop")
    {
    }
    void OpenGachaShop() override { Absent(); }
    bool CanDrawChest() const override
    {
        Absent();
        return false;
    }
    bool IsShopOpen() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<ITownShopLink, NullTownShopLink> TownShopLink{"town.ITownShopLink"};

} // namespace Model
