#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the shop's views: the suggestion to visit the shop after a slow kill. The decoration
// package's popup is IDungeonPackageOfferLink's, the packages themselves IDungeonPackagesLink's, the income the
// purchases' (ITownIncomeLink).
class IDungeonShopLink {
public:
    // ShopSuggest.Show.
    virtual void ShowShopSuggest() = 0;

protected:
    ~IDungeonShopLink() = default;
};

class NullDungeonShopLink final : public IDungeonShopLink, QMModel::NullLink {
public:
    NullDungeonShopLink()
        : NullLink("The shop")
    {
    }
    void ShowShopSuggest() override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonShopLink, NullDungeonShopLink> DungeonShopLink{"dungeon.IDungeonShopLink"};

} // namespace Model
