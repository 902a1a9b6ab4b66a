#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the shop's views: the gacha chests from the gacha store and whether the shop is open. The
// income estimates are the purchases' (ITownIncomeLink), the promotions ITownPromotionLink's.
class ITownShopLink {
public:
    virtual void OpenGachaShop() = 0;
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
    bool IsShopOpen() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<ITownShopLink, NullTownShopLink> TownShopLink{"town.ITownShopLink"};

} // namespace Model
